// The driver's commands on the board: type, enter, delete and answer, and the board's part of `state`.
#include <algorithm>
#include <cctype>

#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "core/GameManager.h"
#include "core/HardModeSwitch.h"
#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/sdl/SdlOffscreenBackend.h"
#include "ui/DailyGame.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

// The keys of the board in front: the daily's while it is in front, else the level's.
std::string KeyboardPath() {
  // Looked up afresh on each call, so a key press follows whichever board is in front at that
  // moment. With no daily game loaded the pointer is null and the level's keyboard is used.
  const DailyGame* daily = DailyGame::instance();
  return daily && daily->inFront() ? "Daily/Keyboard/Key_" : "PlayScreen/Keyboard/Key_";
}

// Where the previous `state` stopped reading the sounds played.
struct SoundsMark {
  // An absolute count of sounds, not an index into the record's list, so it stays right when the
  // record drops its oldest names.
  std::size_t mark = 0;
};

// Works by clicking the on-screen keys one after the other, so "ab" clicks Key_A and then Key_B.
// The answer's `hits` has one entry per letter, in typing order, taken from what each click
// reports.
Json Type(Driver& d, const DriverCommand& c) {
  RunningGame();
  const std::string& word = c.Arg(0);
  // The whole word is checked first, so a bad one types nothing.
  if (!std::all_of(word.begin(), word.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); })) {
    throw CommandError("type takes letters only: " + word);
  }
  Json hits = Json::array();
  for (char ch : word) {
    // The key objects are looked up by capital letter. The cast to unsigned char matters because
    // toupper is undefined for negative char values.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    hits.push_back(d.Click(KeyboardPath() + upper)["hit"]);
  }
  return Json{{"ok", true}, {"typed", word}, {"hits", hits}};
}

Json PressKey(Driver& d, const std::string& keyName) {
  RunningGame();
  Json answer = d.Click(KeyboardPath() + keyName);
  return Json{{"ok", true}, {"hit", answer["hit"]}};
}

// Sets the word to guess, in either case: "crane" is passed on as "CRANE". Without a second
// argument the difficulty goes to UseAnswer as an empty string.
Json Answer(Driver& d, const DriverCommand& c) {
  GameManager& game = RunningGame();
  std::string word = c.Arg(0);
  for (char& ch : word) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // Runs after the upper-casing, so a plain A to Z range is enough. The size counts bytes, and an
  // accented letter fails the range test. The error quotes the word as it was given.
  if (word.size() != 5 || !std::all_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) {
    throw CommandError("an answer is five letters A-Z: " + c.Arg(0));
  }
  std::string difficulty;
  if (c.args.size() > 1) {
    difficulty = c.Arg(1);
    // "Tutorial" is accepted by name, beside the names ParseDifficult knows. The check comes
    // before UseAnswer, so a misspelt difficulty leaves the board as it was.
    if (!ParseDifficult(difficulty) && difficulty != "Tutorial") throw CommandError("unknown difficulty: " + difficulty);
  }
  game.UseAnswer(word, difficulty);
  d.Step();
  // Word and difficulty are read back from the user data after the frame, not echoed from the
  // arguments, so the caller sees what the game now holds.
  return Json{{"ok", true}, {"answer", UserData::CurrentWord()}, {"difficulty", UserData::CurrentDifficult()}};
}

// Shared by `hardmode` and `state`. The stored setting and the board's own mode are reported
// apart; `board` is null while there is no game, and `note` is null when its text is empty.
Json HardModeJson() {
  const GameManager* game = GameManager::instance();
  const std::string note = HardModeSwitch::Note();
  return Json{{"setting", HardModeSwitch::IsOn()},
              {"board", game ? Json(game->hardMode()) : Json(nullptr)},
              {"note", note.empty() ? Json(nullptr) : Json(note)}};
}

// What the settings' switch does when turned on or off.
Json HardMode(Driver&, const DriverCommand& c) {
  // Called only for its check: without a play screen it throws here, before the setting is
  // touched.
  RunningGame();
  const std::string& value = c.Arg(0);
  if (value != "on" && value != "off") throw CommandError("hardmode takes on or off: " + value);
  HardModeSwitch::Set(value == "on");
  Json answer = HardModeJson();
  answer["ok"] = true;
  return answer;
}

// The names of the sounds played since the previous `state`.
Json SoundsSinceLastState(Driver& d) {
  const engine::RecordingAudioDevice& record = d.backend().Recording();
  std::size_t& mark = d.AreaState<SoundsMark>().mark;  // counted from the first name ever played
  Json names = Json::array();
  // Starting at the larger of the two keeps the unsigned `i - record.dropped` from wrapping. With
  // mark 4, dropped 6 and a total of 9, sounds 4 and 5 are gone, and played[0] to played[2] are
  // reported.
  for (std::size_t i = std::max(mark, record.dropped); i < record.Total(); ++i) {
    names.push_back(record.played[i - record.dropped]);
  }
  // Moving the mark makes reading consume the sounds: a second `state` with nothing played in
  // between gets an empty list.
  mark = record.Total();
  return names;
}

// RunningGame comes first, so without a play screen this throws before writing anything into
// `state`. Reading is not free of effects: the `sounds` part moves the mark on.
void BoardState(Driver& d, Json& state) {
  GameManager& game = RunningGame();
  Json board = Json::array();
  for (const Letter* cell : game.m_letters) {
    board.push_back(Json{{"letter", cell->ShownText()}, {"mark", ToString(cell->GetState())}});
  }
  Json keys = Json::object();
  for (const lexitro::Key* key : game.m_keys) {
    keys[KeyCodeName(key->KeyCode())] = Json{{"mark", ToString(key->GetState())}, {"shown", key->isShowing}};
  }
  Json submit = Json::object();
  // With no submit button, `submit` stays an empty object. With one, a missing label or image
  // shows as null in its own field.
  if (engine::Button* button = game.submitButton.Get()) {
    const auto* image = button->GetComponent<engine::Image>();
    const auto* text = button->gameObject().GetComponentInChildren<engine::Text>(true);
    submit = Json{{"text", text ? Json(text->text()) : Json(nullptr)},
                  {"color", image ? ColorJson(image->color()) : Json(nullptr)}};
  }
  state["level"] = UserData::CurrentLevel();
  state["answer"] = UserData::CurrentWord();
  state["difficulty"] = UserData::CurrentDifficult();
  state["row"] = game.m_currentRow;
  state["guessNeeded"] = game.guessNeeded;
  state["canType"] = game.canType;
  state["hasProgress"] = UserData::HasProgress();
  state["coins"] = UserData::CoinNumber();
  state["score"] = UserData::ScoreNumber();
  state["items"] = Json{{"search", UserData::SearchItemNumber()},
                        {"target", UserData::TargetItemNumber()},
                        {"skip", UserData::SkipItemNumber()}};
  state["screen"] = ToString(game.currentScreen());
  state["congratulating"] = game.congratulating();
  state["roundsOver"] = game.roundsOverShown();
  state["rowShakes"] = game.rowShakes();
  state["hardMode"] = HardModeJson();
  state["board"] = board;
  state["keys"] = keys;
  state["submit"] = submit;
  state["sounds"] = SoundsSinceLastState(d);
  state["time"] = d.RunningApp().time().time;
}

}  // namespace

// The two numbers after the usage text are the fewest and most arguments a command takes. The
// handlers rely on them: Type reads its first argument unchecked, while Answer tests for its
// optional second.
void RegisterGameCommands(DriverCommandTable& table) {
  table.Add("type", "type WORD", 1, 1, Type);
  table.Add("enter", "enter", 0, 0, [](Driver& d, const DriverCommand&) { return PressKey(d, "Enter"); });
  table.Add("delete", "delete", 0, 0, [](Driver& d, const DriverCommand&) { return PressKey(d, "Delete"); });
  table.Add("answer", "answer WORD [DIFFICULTY]", 1, 2, Answer);
  table.Add("hardmode", "hardmode on|off", 1, 1, HardMode);
  table.AddState(BoardState);
  // A new run's state reports only the sounds it played itself.
  table.AddRunStart([](Driver& d) { d.AreaState<SoundsMark>().mark = d.backend().Recording().Total(); });
}

}  // namespace lexitro
