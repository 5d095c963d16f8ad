// A device's own share dialog in place of the game's sheet: the profile's first share paid once
// whether the dialog shared or was dismissed, and the game's sheet shown when the dialog fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/MainThreadDispatcher.h"
#include "engine/ShareDialog.h"
#include "tests/app/DriverFixture.h"
#include "ui/ShareSocial.h"

namespace lexitro {
namespace {

class FakeShareDialog final : public engine::ShareDialog {
 public:
  bool available = true;
  int opened = 0;
  std::string title;
  std::string text;
  std::function<void(engine::ShareOutcome)> done;

  bool CanShare(const std::string&) const override { return available; }
  void Share(const std::string& shareTitle, const std::string& shareText,
             std::function<void(engine::ShareOutcome)> onDone) override {
    ++opened;
    title = shareTitle;
    text = shareText;
    done = std::move(onDone);
  }
  // The browser answers between frames; the answer reaches the game at the next frame's start.
  void Settle(engine::ShareOutcome outcome) {
    engine::MainThreadDispatcher::Instance().Enqueue(
        [done = std::exchange(done, {}), outcome] { done(outcome); });
  }
};

class ShareDialogTest : public DriverFixture {
 protected:
  void TearDown() override {
    engine::SetShareDialog(nullptr);
    DriverFixture::TearDown();
  }
  // A fresh run on a fresh folder with a fresh dialog, at the profile of level 5.
  void BootProfile() {
    driver.reset();
    std::filesystem::remove_all(dir);
    driver = std::make_unique<Driver>(DriverOptions{dir, seed});
    dialog = std::make_shared<FakeShareDialog>();
    engine::SetShareDialog(dialog);
    Run("pref set user_is_first_open int 0");
    Run("pref set user_current_level int 5");
    Run("start");
    Run("advance 5");
    startCoins = Run("state")["coins"].get<int>();
    Run("click MainScreen/ProfileButton");
    Run("advance 0.35");
  }
  // The first share's 200 coins, counted from the balance at the start.
  int FirstSharePayments() { return (Run("state")["coins"].get<int>() - startCoins) / 200; }
  bool SheetShown() { return Run("state")["shareSheet"]["shown"].get<bool>(); }

  std::shared_ptr<FakeShareDialog> dialog = std::make_shared<FakeShareDialog>();
  int startCoins = 0;
};

TEST_F(ShareDialogTest, TheDialogTakesTheShareAndItsEndClosesItOnceUnlessItFailed) {
  const struct {
    const char* name;
    engine::ShareOutcome outcome;
    bool sheetAfter;
  } cases[] = {
      {"shared", engine::ShareOutcome::Shared, false},
      {"dismissed by the player", engine::ShareOutcome::Dismissed, false},
      {"failed: the game's sheet instead", engine::ShareOutcome::Failed, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BootProfile();
    EXPECT_EQ(Run("click Profile/ShareButton")["hit"], "Profile/ShareButton");
    Run("advance 0.3");
    ASSERT_EQ(dialog->opened, 1);
    EXPECT_EQ(dialog->title, kShareTitle);
    EXPECT_EQ(dialog->text, ComposeShareText());
    EXPECT_FALSE(SheetShown()) << "the dialog, not the sheet";
    EXPECT_EQ(Run("state")["shareSheet"]["dialog"], dialog->text);
    EXPECT_EQ(FirstSharePayments(), 0) << "nothing paid while the dialog is open";

    dialog->Settle(c.outcome);
    Run("advance 0.3");
    EXPECT_EQ(SheetShown(), c.sheetAfter);
    EXPECT_EQ(Run("state")["shareSheet"]["dialog"], nullptr);
    if (c.sheetAfter) {
      EXPECT_EQ(Run("find ShareSheet/Text")["text"], dialog->text);
      EXPECT_EQ(FirstSharePayments(), 0) << "the sheet's close ends the share";
      EXPECT_EQ(Run("click ShareSheet/CloseButton")["hit"], "ShareSheet/CloseButton");
      Run("advance 0.3");
    }
    EXPECT_EQ(FirstSharePayments(), 1);
    EXPECT_EQ(dialog->opened, 1);
  }
}

TEST_F(ShareDialogTest, ADialogThatCannotTakeTheTextLeavesTheShareToTheGamesSheet) {
  BootProfile();
  dialog->available = false;
  EXPECT_EQ(Run("click Profile/ShareButton")["hit"], "Profile/ShareButton");
  Run("advance 0.3");
  EXPECT_EQ(dialog->opened, 0);
  EXPECT_TRUE(SheetShown());
}

}  // namespace
}  // namespace lexitro
