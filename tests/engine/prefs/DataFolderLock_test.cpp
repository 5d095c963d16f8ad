#include "engine/prefs/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "PrefTestSupport.h"

namespace {

using engine::DataFolderLock;
using State = engine::DataFolderLock::State;

// One holder at a time, even within one process; the next one names it, and the folder is free
// again once the holder is gone.
TEST(DataFolderLock, OneHolderAtATimeAndFreeOnceItIsGone) {
  prefs_test::TempFolder folder;
  auto first = std::make_unique<DataFolderLock>(folder.path());
  EXPECT_EQ(first->state(), State::Held);
  {
    DataFolderLock second(folder.path());
    EXPECT_EQ(second.state(), State::HeldElsewhere);
    EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));
  }
  EXPECT_EQ(first->state(), State::Held) << "a refused second lock must not release the first";
  EXPECT_EQ(DataFolderLock(folder.path()).state(), State::HeldElsewhere);
  first.reset();
  EXPECT_EQ(DataFolderLock(folder.path()).state(), State::Held);
  EXPECT_EQ(DataFolderLock(folder.path() / "missing").state(), State::Unavailable);
}

}  // namespace
