/*
 * Holds the preference stores to one contract and checks the globally installed store. The
 * contract tests are parameterised: for each kind of store, a factory builds a new one in the
 * test's own temporary folder, and the same reads, writes, deletions and nested groups run against
 * it. The tests see the store just through the base interface, so a new kind is covered by adding
 * it to the list at the end. The global store is tested apart, with memory stores alone.
 */
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "PrefTestSupport.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

using engine::PrefStore;
using prefs_test::TempFolder;

struct StoreKind {
  // Becomes the suffix of the test name, so it may hold just letters and digits.
  const char* name;
  std::function<std::unique_ptr<PrefStore>(const TempFolder&)> make;
};

// The same contract holds for the shipped store and the test store.
class PrefStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store_ = GetParam().make(folder_); }
  // The store as a transaction holds it; the fixture keeps it alive.
  std::shared_ptr<PrefStore> Shared() { return {store_.get(), [](PrefStore*) {}}; }
  // Declared before the store so that it is destroyed after it: the store closes its file before
  // the folder is removed.
  TempFolder folder_;
  std::unique_ptr<PrefStore> store_;
};

TEST_P(PrefStoreContract, ValuesReadBackExactlyAsWritten) {
  store_->SetInt("i", std::numeric_limits<std::int32_t>::min());
  store_->SetFloat("f", 0.1f);
  // The smallest positive float, which is lost if a store flushes such values to zero or rounds
  // them through short text.
  store_->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  // The nul is added as a char because one inside the literal would end the text there. A store
  // that measures strings by their terminator would lose everything after it.
  const std::string text = std::string("quote ' \" semicolon; nul") + '\0' + " ünïcode";
  store_->SetString("s", text);
  store_->SetString("empty", "");

  EXPECT_EQ(store_->GetInt("i", 7), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store_->GetFloat("f", 7.0f), 0.1f);
  EXPECT_EQ(store_->GetFloat("tiny", 7.0f), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store_->GetString("s", "x"), text);
  // An empty string is a stored value, not an absent one, so the read must give it rather than the
  // default.
  EXPECT_TRUE(store_->HasKey("empty"));
  EXPECT_EQ(store_->GetString("empty", "x"), "");
}

TEST_P(PrefStoreContract, MissingOrOtherTypeGivesTheCallersDefault) {
  store_->SetInt("an_int", 5);
  store_->SetFloat("a_float", 2.5f);
  // Looks like a number, but reads do not convert: asking for an int gives the default, not 12.
  // Likewise the int 5 is not given as a float.
  store_->SetString("a_string", "12");

  EXPECT_EQ(store_->GetInt("absent", -1), -1);
  EXPECT_EQ(store_->GetInt("a_float", -1), -1);
  EXPECT_EQ(store_->GetInt("a_string", -1), -1);
  EXPECT_EQ(store_->GetFloat("an_int", -1.0f), -1.0f);
  EXPECT_EQ(store_->GetFloat("a_string", -1.0f), -1.0f);
  EXPECT_EQ(store_->GetString("an_int", "d"), "d");
  EXPECT_EQ(store_->GetString("a_float", "d"), "d");
}

TEST_P(PrefStoreContract, RewritingWithAnotherTypeReplacesTheType) {
  store_->SetInt("k", 3);
  store_->SetString("k", "three");
  EXPECT_EQ(store_->GetInt("k", -1), -1);
  EXPECT_EQ(store_->GetString("k"), "three");
}

TEST_P(PrefStoreContract, KeysAreDataNotSql) {
  // Pasted into a statement, this key would close the quoted text and delete the whole table. The
  // second key is there to show that nothing else was touched.
  const std::string evil = "x'); DELETE FROM prefs; --";
  store_->SetInt("keep", 1);
  store_->SetInt(evil, 2);
  EXPECT_EQ(store_->GetInt(evil), 2);
  EXPECT_EQ(store_->GetInt("keep"), 1);
  store_->DeleteKey(evil);
  EXPECT_FALSE(store_->HasKey(evil));
  EXPECT_TRUE(store_->HasKey("keep"));
}

TEST_P(PrefStoreContract, DeleteKeyAndDeleteAll) {
  store_->SetInt("a", 1);
  store_->SetInt("b", 2);
  store_->DeleteKey("a");
  // Deleting an absent key does nothing and leaves the other keys alone.
  store_->DeleteKey("never-there");
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_TRUE(store_->HasKey("b"));
  store_->DeleteAll();
  EXPECT_FALSE(store_->HasKey("b"));
  store_->SetInt("c", 3);
  EXPECT_EQ(store_->GetInt("c"), 3);
}

// An inner group's rollback undoes only its own writes; the outer one's undoes everything since it
// began, writes outside any group included nothing.
TEST_P(PrefStoreContract, GroupsNestAndRollBackToWhereTheyBegan) {
  store_->SetInt("coins", 10);
  {
    engine::PrefTransaction outer(Shared());
    store_->SetInt("coins", 30);
    {
      engine::PrefTransaction inner(Shared());
      store_->SetInt("level", 7);
      store_->DeleteKey("coins");
      // Goes back to where the inner group began: coins, deleted here, is 30 again and not 10,
      // because the outer group's write still stands.
      inner.Rollback();
    }
    EXPECT_EQ(store_->GetInt("coins"), 30);
    EXPECT_FALSE(store_->HasKey("level"));
    store_->SetInt("level", 8);
    // Undoes both the 30 and the level written after the inner rollback, so coins returns to the
    // 10 set before any group.
    outer.Rollback();
  }
  EXPECT_EQ(store_->GetInt("coins"), 10);
  EXPECT_FALSE(store_->HasKey("level"));

  {
    // Neither group here calls Commit or Rollback. Leaving the scope keeps the writes, the inner
    // group's included.
    engine::PrefTransaction group(Shared());
    store_->SetInt("level", 9);
    {
      engine::PrefTransaction inner(Shared());
      store_->SetInt("coins", 40);
    }
  }
  EXPECT_EQ(store_->GetInt("level"), 9);
  EXPECT_EQ(store_->GetInt("coins"), 40);
}

// Each contract test runs once per entry. The memory store ignores the folder it is given; the
// SQLite ones put their file in it, once with the default options and once with the rollback
// journal.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const TempFolder&) { return std::make_unique<engine::MemoryPrefStore>(); }},
        StoreKind{
            "SqliteWal",
            [](const TempFolder& f) { return std::make_unique<engine::SqlitePrefStore>(f.path() / "p.db"); }},
        StoreKind{"SqliteRollbackFull",
                  [](const TempFolder& f) {
                    return std::make_unique<engine::SqlitePrefStore>(
                        f.path() / "p.db", engine::SqlitePrefStore::Options{
                                               engine::SqlitePrefStore::Journal::RollbackFull, 200});
                  }}),
    [](const ::testing::TestParamInfo<StoreKind>& p) { return std::string(p.param.name); });

TEST(InstalledPrefs, ServesMemoryUntilOneIsInstalledAndAfterReset) {
  // The installed store is global, so anything set earlier in this process is cleared first.
  engine::SetPrefs(nullptr);
  engine::GetPrefs().SetInt("x", 1);
  auto mine = std::make_shared<engine::MemoryPrefStore>();
  engine::SetPrefs(mine);
  // Installing a store does not carry over what was written to the previous one.
  EXPECT_FALSE(engine::GetPrefs().HasKey("x"));
  engine::GetPrefs().SetInt("y", 2);
  EXPECT_EQ(mine->GetInt("y"), 2);
  engine::SetPrefs(nullptr);
  EXPECT_FALSE(engine::GetPrefs().HasKey("y"));
}

}  // namespace
