/*
 * Checks tables that find their rows by one to four ids, and the dictionary type that keeps its
 * pairs in order. A table test ships YAML for its types, launches, and then asks through static
 * calls, so the main table of a type is shared by the calls that follow. Shipping has to come
 * before the launch. Misses are checked twice, by the returned value and by the errors taken from
 * the log, whose order matters.
 */
#include "engine/assets/assets.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"
#include "toolkit/serializable_dictionary.h"
#include "toolkit/tables/so_table_by_id.h"

namespace rq::Norvo::DataTableSystem::SoTableSystem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

BOOST_DEFINE_ENUM_CLASS(Trap, Saw, Spike, Pit)

struct Row {
  void Describe(Fields& fields) {
    fields("name", name);
    fields("level", level);
    fields("trap", trap);
    fields("wave", wave);
  }

  std::string name;
  int level = 0;
  Trap trap = Trap::Saw;
  int wave = 0;
};

/// A table under the name "Shared" whose ids are those members of the row.
template <auto... members>
class Table final : public SoTableById<Table<members...>, Row, std::decay_t<decltype(Row().*members)>...> {
  std::string_view MainPath() const override { return "Shared"; }
  // The pack expands in template order, so ByTwo gives {level, name} and row c has the id (2,
  // "c"). The id types handed to the base follow the same order.
  typename Table::RowId GetRowId(const Row& row) const override { return {row.*members...}; }
};

using ByName = Table<&Row::name>;
using ByLevel = Table<&Row::level>;
using ByTrap = Table<&Row::trap>;
using ByTwo = Table<&Row::level, &Row::name>;
using ByThree = Table<&Row::level, &Row::trap, &Row::name>;
using ByFour = Table<&Row::level, &Row::trap, &Row::wave, &Row::name>;

// Row d belongs with a by level and trap but stands after b and c, which makes file order and
// grouped order give different strings.
constexpr std::string_view kMixedRows = R"(
  - {level: 1, trap: Spike, wave: 1, name: a}
  - {level: 1, trap: Saw, wave: 1, name: b}
  - {level: 2, trap: Saw, wave: 1, name: c}
  - {level: 1, trap: Spike, wave: 2, name: d})";

std::string Names(const std::vector<const Row*>& rows) {
  std::string names;
  for (const Row* row : rows) names += row->name;
  return names;
}

class Tables : public EngineTest {
 protected:
  template <class T>
  void Ship(const std::string& type, std::string_view rows) {
    Types::Register<T>(type);
    // The counter rises before use, so a test's first table is resources/shared.1.yaml, a path
    // that one test loads by hand.
    WriteAsset(fmt::format("resources/shared.{}.yaml", ++shipped), fmt::format("type: {}\nlistRow: {}", type, rows));
  }

  int shipped = 0;
};

TEST_F(Tables, ThreeTypesShareOnePathAndEachLogsItsMisses) {
  Ship<ByName>("ByName", "[{name: axe, level: 4}]");
  Ship<ByLevel>("ByLevel", "[{name: first, level: 1}, {name: second, level: 2}]");
  Ship<ByTrap>("ByTrap", "[{name: pit, trap: Pit}]");
  Launch();

  EXPECT_EQ(ByName::GetRowById("axe")->level, 4);
  EXPECT_EQ(ByLevel::GetRowByIdWithLog(2), ByLevel::Rows()[1].get());
  EXPECT_EQ(ByTrap::DictRow().At(Trap::Pit)->name, "pit");
  EXPECT_THROW(ByTrap::DictRow().At(Trap::Saw), KeyNotFoundError);

  // GetRowById misses silently, so "quiet" must not turn up among the errors below.
  EXPECT_FALSE(ByName::GetRowById("quiet"));
  EXPECT_FALSE(ByName::GetRowByIdWithLog("bow"));
  EXPECT_FALSE(ByLevel::GetRowByIdWithLog(3));
  EXPECT_FALSE(ByTrap::GetRowByIdWithLog(Trap::Spike));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot find row with id: bow", "Cannot find row with id: 3",
                                            "Cannot find row with id: Spike"));
}

TEST_F(Tables, AMissingMainTableIsSoughtEachTimeAndADestroyedOneIsReloaded) {
  Ship<ByName>("ByName", "[{name: axe}]");
  Launch();
  EXPECT_FALSE(ByLevel::Main());
  // Only ByName was shipped. The failed search for ByLevel is not remembered, so this call
  // searches again, logs a second error and then throws.
  EXPECT_THROW(ByLevel::GetRowById(1), NullReferenceError);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Load main table failed!", "Load main table failed!"));

  const auto shippedTable = ByName::Main();
  const auto own = Assets::Create<ByName>();
  own->SetListRowI({std::make_shared<Row>("bow")});
  ByName::SetMain(own);
  EXPECT_TRUE(ByName::GetRowById("bow"));
  EXPECT_FALSE(ByName::GetRowById("axe"));

  own->DestroyImmediate();
  // With the table that was set destroyed, Main returns to the shipped instance. Once that is
  // destroyed too, the next lookup loads the asset afresh.
  EXPECT_EQ(ByName::Main(), shippedTable);
  shippedTable->DestroyImmediate();
  EXPECT_TRUE(ByName::GetRowById("axe"));
}

TEST_F(Tables, TheIndexStopsAtARepeatedIdAndChangesOnlyWhenAsked) {
  Ship<ByLevel>("ByLevel", "[{level: 1, name: old}, {level: 1, name: new}, {level: 2}]");
  Launch();
  EXPECT_THROW(ByLevel::DictRow(), ArgumentError);
  // The index keeps what it held when the second level 1 threw, and is not built again by a
  // lookup. Level 2 is therefore a plain miss, although the list has it.
  EXPECT_FALSE(ByLevel::GetRowById(2));

  // The erased row can still be reached through the index until UpdateAfterListRowChange. With the
  // repeat gone, the rebuild gets as far as level 2.
  ByLevel::Rows().erase(ByLevel::Rows().begin());
  EXPECT_EQ(ByLevel::GetRowById(1)->name, "old");
  ByLevel::UpdateAfterListRowChange();
  EXPECT_EQ(ByLevel::GetRowById(1)->name, "new");
  EXPECT_TRUE(ByLevel::GetRowById(2));
}

TEST_F(Tables, AnEmptyRowIsABadFile) {
  Ship<ByName>("ByName", "[{name: axe}, ~]");
  Launch();
  EXPECT_THAT([] { Assets::Load<ByName>("resources/shared.1.yaml"); },
              testing::ThrowsMessage<DataError>(HasSubstr("a row is empty")));
}

TEST_F(Tables, SeveralIdsGroupTheRowsAndNameTheLevelThatMisses) {
  Ship<ByTwo>("ByTwo", kMixedRows);
  Ship<ByThree>("ByThree", kMixedRows);
  Ship<ByFour>("ByFour", kMixedRows);
  Launch();

  EXPECT_EQ(ByTwo::GetRowById(1, "d")->wave, 2);
  EXPECT_EQ(ByThree::GetRowById(2, Trap::Saw, "c")->name, "c");
  EXPECT_EQ(ByFour::GetDictRowById(1, Trap::Spike, 2)->At("d")->name, "d");
  EXPECT_EQ(Names(*ByTwo::GetListRowById(1)), "abd");
  // Level 1 is grouped by trap in order of first appearance: Spike holds a and d, then Saw holds
  // b. Enum order would have given "bad".
  EXPECT_EQ(Names(*ByThree::GetListRowById(1)), "adb");
  EXPECT_EQ(Names(ByFour::GetListRowById(1, Trap::Spike)), "ad");

  EXPECT_FALSE(ByThree::GetListRowById(1, Trap::Pit));
  // This overload returns the list itself, so a miss is an empty list and not a null.
  EXPECT_TRUE(ByFour::GetListRowById(9).empty());
  EXPECT_FALSE(ByTwo::GetListRowByIdWithLog(9));
  EXPECT_FALSE(ByThree::GetRowByIdWithLog(1, Trap::Pit, "z"));
  EXPECT_FALSE(ByFour::GetDictRowByIdWithLog(1, Trap::Saw, 7));
  // The message names the first level that fails and ignores those below: (1, Pit, "z") stops at
  // Id2, and "z" is not mentioned.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Id1 not exist: 9", "Id2 not exist: Pit", "Id3 not exist: 7"));
}

struct TrapSet final : Component {
  void Describe(Fields& fields) override { fields("traps", traps); }

  SerializableDictionaryBase<Trap, Ref<GameObject>> traps;
};

using Prices = SerializableDictionaryBase<std::string, int>;

Prices ReadPrices(const std::string& yaml) {
  Prices prices;
  Fields::Read(Data::Parse(yaml, "prices.yaml"), prices, Linker());
  return prices;
}

std::vector<Prices::Pair> PairsOf(const Prices& prices) { return {prices.begin(), prices.end()}; }

TEST(SerializableDictionary, ReadsUnevenListsAndWritesWhatItHoldsNow) {
  EXPECT_THAT(PairsOf(ReadPrices("{_keys: [a], _values: [1, 2]}")), ElementsAre(Pair("a", 1)));
  // Without any _values there are no entries, whereas a list that is merely short is filled up
  // with defaults, as c shows below.
  EXPECT_EQ(ReadPrices("{_keys: [a]}").Count(), 0);

  Prices prices = ReadPrices("{_keys: [a, b, a, c], _values: [1, 2, 3]}");
  // The repeated key keeps its first place but takes its later value, 3.
  EXPECT_THAT(PairsOf(prices), ElementsAre(Pair("a", 3), Pair("b", 2), Pair("c", 0)));
  EXPECT_THROW(prices.Add("a", 9), ArgumentError);
  EXPECT_THROW(prices["z"], KeyNotFoundError);
  // Removing by pair needs the value to match as well as the key.
  EXPECT_FALSE(prices.Remove(Prices::Pair("b", 7)));
  EXPECT_TRUE(prices.Remove(Prices::Pair("b", 2)));
  prices.Set("d", 4);

  std::vector<Prices::Pair> copied(4);
  // Three entries from index 2 would need five slots and there are four. From index 1 they just
  // fit, and slot 0 stays as it was.
  EXPECT_THROW(prices.CopyTo(copied, 2), OutOfRangeError);
  prices.CopyTo(copied, 1);
  EXPECT_THAT(copied, ElementsAre(Pair("", 0), Pair("a", 3), Pair("c", 0), Pair("d", 4)));
  EXPECT_EQ(PairsOf(ReadPrices(Fields::Write(prices).ToYaml())), PairsOf(prices));

  prices.Clear();
  EXPECT_TRUE(Fields::Write(prices).Find("_keys")->Is(Data::Kind::Null));
}

TEST_F(Tables, ADictionaryIsClonedWithItsReferencesRemapped) {
  Launch([] { Types::Register<TrapSet>("TrapSet"); });
  const auto original = GameObject::Create()->AddComponent<TrapSet>();
  original->traps.Add(Trap::Pit, GameObject::Create("Pit", original->Object()));

  const auto copy = Instantiate(original);
  EXPECT_EQ(copy->traps.Count(), 1);
  // The referenced object is a child of the original and is cloned with it, so the copy must point
  // to its own child and not to the original's.
  EXPECT_EQ(copy->traps[Trap::Pit], copy->Object().Child(0));
}

}  // namespace
}  // namespace rq::Norvo::DataTableSystem::SoTableSystem
