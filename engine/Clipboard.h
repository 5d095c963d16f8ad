#pragma once

#include <memory>
#include <string>

namespace engine {

// The text clipboard the player pastes from.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& utf8) = 0;
  // The text last put there; empty when there is none.
  virtual std::string Text() const = 0;
};

// A clipboard of this process only: the driver, the tests, and a game without a window.
class MemoryClipboard final : public Clipboard {
 public:
  void SetText(const std::string& utf8) override { text_ = utf8; }
  std::string Text() const override { return text_; }

 private:
  std::string text_;
};

Clipboard& GetClipboard();
// nullptr goes back to a fresh clipboard of this process.
void SetClipboard(std::shared_ptr<Clipboard> clipboard);

}  // namespace engine
