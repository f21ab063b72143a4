/*
 * Checks the save tree through a Database: what its nodes write to the files, which documents a
 * change marks, how typed reads convert, and how keys, ids and deletions behave. The fixture opens
 * a database before each test, and Reopen closes and opens it again so that later reads come from
 * storage. Node references belong to the database that gave them, so the tests look nodes up
 * afresh after each Reopen. Many expectations depend on the steps before them, because a test
 * keeps working on the same nodes.
 */
#include <set>

#include "savegame/save_test.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;

class SaveTree : public SaveTest {
 protected:
  void SetUp() override {
    Launch(Install);
    db = Open();
  }

  // Tests call this without saving first and then find their changes in the files, so they count
  // on closing to write them.
  void Reopen() {
    // The reset must come first: with the assignment alone, Open would run while the old database
    // still existed.
    db.reset();
    db = Open();
  }

  static std::vector<std::string> Keys(SGContainer& container) {
    std::vector<std::string> keys;
    for (const SGNode& child : container) keys.push_back(child.Key());
    return keys;
  }

  std::unique_ptr<Database> db;
};

TEST_F(SaveTree, EveryKindIsStoredAsItsRecordAndComesBack) {
  // This is -10^40, far outside 64 bits, so it can only come back through the BigInt record.
  const BigInt big = -BigInt::PowerOfTen(40);
  SGNode& values = (*db)["values"];
  // Indexing alone creates the child, and it is stored even without a value, as type 0 with no
  // "val".
  values["unset"];
  values["text"].SetString("给我 \"x\"\n");
  values["absent"].SetString(std::nullopt);
  values["int"].SetInt(-7);
  values["float"].SetFloat(0.1F);
  // Fifteen digits, which a double holds exactly, are stored as a bare number; the 19-digit value
  // on the next line is stored as a string.
  values["short"].SetLong(999'999'999'999'999);
  values["long"].SetLong(INT64_MIN + 1);
  values["decimal"].SetDecimal(Decimal::Parse("12.50"));
  values["bool"].SetBool(true);
  // An integer index is a key, not a position: this child is stored and read back as "12".
  values[12].SetBigInt(big);
  Reopen();

  // The parent's file keeps only a type and an id for a node with children; the children are in
  // the file named after that id, n.101.dat.
  EXPECT_EQ(Stored("db.dat"), R"({"nIdSeq":101,"cSeq":-1,"childs":{"values":{"nType":1,"nId":101}}})");
  EXPECT_EQ(
      Stored("n.101.dat"),
      R"({"cSeq":-1,"childs":{"unset":{"nType":0},"text":{"nType":10,"val":"给我 \"x\"\n"},)"
      R"("absent":{"nType":10,"val":null},"int":{"nType":20,"val":-7},"float":{"nType":21,"val":0.100000001490116},)"
      R"("short":{"nType":22,"val":999999999999999},"long":{"nType":22,"val":"-9223372036854775807"},)"
      R"("decimal":{"nType":23,"val":"12.50"},"bool":{"nType":50,"val":1},)"
      R"("12":{"nType":80,"val":"-10000000000000000000000000000000000000000"}}})");
  SGNode& read = (*db)["values"];
  // Reopening has not initialized the node yet, but ToJson still has to give the file's exact
  // text.
  EXPECT_FALSE(read.IsInitialized());
  EXPECT_EQ(read.ToJson(), Stored("n.101.dat"));
  EXPECT_EQ(read["unset"].GetInt(7), 7);
  EXPECT_EQ(read["absent"].GetStringOrAbsent(), std::nullopt);
  EXPECT_EQ(read["float"].GetFloat(), 0.1F);
  EXPECT_EQ(read["long"].GetLong(), INT64_MIN + 1);
  EXPECT_EQ(read["12"].GetBigInt(), big);
  // Asked again after the typed reads, to show that reading neither rewrites a record nor leaves
  // anything to save.
  EXPECT_EQ(read.ToJson(), Stored("n.101.dat"));
  EXPECT_FALSE(db->HasChangesNeedWriteToStorage());
}

TEST_F(SaveTree, EachChangeMarksTheDocumentsThatHoldIt) {
  struct Recorder final : StorageService {
    void OpenService(Database&) override {}
    void CloseService() override {}
    void SaveAllChangesImmediately() override {}
    // Both loads give an empty node, so the tree starts with nothing stored.
    SGJsonNode LoadDatabaseDataJson(Database&) override { return {}; }
    SGJsonNode LoadNodeDataJson(SGNode&) override { return {}; }
    void SetDatabaseChanged(Database&) override { marked.insert("db"); }
    void SetNodeChanged(SGNode& node) override { marked.insert(node.Key()); }
    std::set<std::string> marked;
  };
  // The tree takes ownership, so a reference is kept to read the marks while the tree lives.
  auto storage = std::make_unique<Recorder>();
  Recorder& recorder = *storage;
  Database tree("marks", std::move(storage));
  tree.OpenDatabase();
  SGNode& n = tree["n"];

  using Marks = std::set<std::string>;
  // The steps share one tree, so their order matters. A plain value lives in the parent's
  // document, hence SetInt on n marks "db". The first n["c"] gives n a document of its own and
  // marks both. SetInt(5) keeps c underneath, so the next n["c"] only changes what the parent
  // records and marks "db" alone.
  const std::pair<std::function<void()>, Marks> steps[] = {
      {[&] { n.SetInt(3); }, {"db"}},
      {[&] { n["c"]; }, {"db", "n"}},
      {[&] { n["c"].SetInt(1); }, {"n"}},
      {[&] { n.SetInt(5); }, {"db"}},
      {[&] { n["c"]; }, {"db"}},
      {[&] { n.SetInt(7); }, {"db"}},
      {[&] { n.TryGetChild("c"); }, {"db"}},
      {[&] {
         // A missed lookup or an access by position marks nothing, unlike the step before, where
         // finding c under a plain value marks "db".
         n.HasChild("x");
         tree.TryGetChild({"n", "x"});
         n.GetChildAt(0);
       },
       {}},
      {[&] { n.DeleteAllChild([](SGNode&) { return false; }); }, {"n"}},
      {[&] { tree.DeleteChild("missing"); }, {}},
      {[&] { tree.DeleteChild("n"); }, {"db", "n"}},
  };
  int count = 0;
  for (const auto& [step, marks] : steps) {
    SCOPED_TRACE(++count);
    // This also drops the marks left by creating n before the first step.
    recorder.marked.clear();
    step();
    EXPECT_EQ(recorder.marked, marks);
  }
  // Only n ever needed a document, and switching between value and container did not cost it a
  // second id.
  EXPECT_EQ(tree.NodeIdSeq(), 101);
}

TEST_F(SaveTree, ReadersConvertBetweenNumbersOnly) {
  SGNode& node = (*db)["a"];
  node.SetFloat(-2.7F);
  // Conversion cuts toward zero, so -2.7 gives -2 and not -3.
  EXPECT_EQ(node.GetInt(), -2);
  EXPECT_EQ(node.GetDecimal().ToString(), "-2.7");
  // 2^32 is not zero, but its low 32 bits are, and it reads as false.
  node.SetLong(1LL << 32);
  EXPECT_FALSE(node.GetBool());
  // Above the int limit of 2,147,483,647 but within a long: the narrower read throws instead of
  // wrapping.
  node.SetDecimal(3'000'000'000);
  EXPECT_THROW(node.GetInt(), OverflowError);
  EXPECT_EQ(node.GetLong(), 3'000'000'000);
  EXPECT_THAT([&] { node.GetString(); }, ThrowsMessage<Error>("Node value is not string"));
  // Text is never parsed as a number, even when it looks like one.
  node.SetString("5");
  EXPECT_THAT([&] { node.GetInt(); }, ThrowsMessage<Error>("Node value is not number"));
  EXPECT_THAT([&] { node.GetDate(); }, ThrowsMessage<FormatError>("String was not recognized as a valid DateTime."));
  // Gaining a child turns the node into a container, and the number readers then refuse it with a
  // different message.
  node["child"];
  EXPECT_THAT([&] { node.GetFloat(); }, ThrowsMessage<Error>("Node value is not primitive"));
}

TEST_F(SaveTree, DatesReadInAnyOfTheirPatterns) {
  const DateTime moment(2024, 3, 5, 14, 7, 9);
  SGNode& node = (*db)["a"];
  // A node without a value returns the default untouched, with its time of day still in it.
  EXPECT_EQ(node.GetDate(moment), moment);
  // The stored text has whole seconds, so the half second is lost and the value reads back as
  // exactly `moment`.
  node.SetDateTime(moment + std::chrono::milliseconds(500));
  EXPECT_EQ(node.GetTime(), moment);
  EXPECT_EQ(node.GetDate(), moment.Date());
  node.DateValue(moment);
  EXPECT_EQ(node.StringValue(), "05-03-2024");
  EXPECT_EQ(node.TimeValue(), moment.Date());
  // Only the time is stored, so a full date read from it takes today's date.
  node.SetTime(moment);
  EXPECT_EQ(node.GetString(), "14:07:09");
  EXPECT_EQ(node.GetDateTime(), DateTime::Today() + moment.TimeOfDay());
  EXPECT_TRUE(node.EqualsTime(moment + std::chrono::milliseconds(500)));
}

TEST_F(SaveTree, IdsAndAutomaticKeysGoOnAfterAReload) {
  SGNode& list = (*db)["list"];
  // The explicit "1" does not move the counter: the first automatic key is "0", the next skips the
  // taken "1" and becomes "2". That child is deleted, yet its key is not reused, so the key after
  // the reload is "3".
  list["1"];
  list.AddChild()["x"].SetInt(1);
  list.AddChild().Delete();
  list.SetInt(5);
  Reopen();

  SGNode& read = (*db)["list"];
  EXPECT_EQ(read.GetInt(), 5);
  EXPECT_EQ(read.AddChild().Key(), "3");
  EXPECT_THAT(Keys(read), ElementsAre("1", "0", "3"));
  EXPECT_EQ(read.NodeId(), 101);
  EXPECT_EQ(&read[0]["x"].Root(), &read);
  // "list" has id 101 and its child "0" has 102, so the next node to get children continues with
  // 103.
  EXPECT_EQ((*db)["other"]["x"].Parent()->NodeId(), 103);
}

TEST_F(SaveTree, LookupsCreateNothingAndBadKeysAreLogged) {
  SGNode& leaf = (*db)["a"][2]["c"];
  // Saving here lets the last check of the test prove that no lookup or failed deletion changed
  // anything.
  db->SaveAllChangesImmediately();
  EXPECT_EQ(db->TryGetChild({"a", 2, "c"}), &leaf);
  EXPECT_FALSE(db->TryGetChild({"a", 3, "c"}) || db->TryGetChild("b") || db->HasChild(""));
  EXPECT_FALSE(db->TryGetChild(std::vector<std::string>()));
  db->DeleteChild("b");
  leaf.DeleteAllChild();
  EXPECT_THAT(log.TakeErrors(), IsEmpty());

  // Each operand must be false for the next to run, so the three errors below also prove that all
  // three calls were made.
  EXPECT_FALSE(db->Item("") || db->TryGetChild({"a", ""}) || leaf.TryGetChild(std::vector<std::string>()));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Child key cannot empty", "Child key cannot empty", "Child keys cannot empty"));
  EXPECT_THROW(db->GetChildAt(1), OutOfRangeError);
  EXPECT_THROW(db->DeleteChildAt(-1), OutOfRangeError);
  EXPECT_FALSE(db->HasChangesNeedWriteToStorage());
}

TEST_F(SaveTree, DeletingRemovesEveryFileBelowAndStoresNothingMore) {
  (*db)["a"]["b"]["c"]["d"].SetInt(1);
  (*db)["kept"].SetInt(2);
  // After reopening, the deletion has to find the files of descendants that this database has not
  // been asked for yet.
  Reopen();
  SGNode& held = (*db)["a"];
  held.Delete();
  // The deleted node can still be changed, but its new children must not reach the disk; nor may
  // the second Delete remove the new "a" that took its key.
  held["new"]["deeper"]["value"].SetInt(3);
  (*db)["a"].SetInt(4);
  held.Delete();
  Reopen();
  EXPECT_THAT(Keys(*db), ElementsAre("kept", "a"));
  EXPECT_THAT(List(Folder()),
              UnorderedElementsAre("db.dat", "db.dat.prev", "db.dat.sum", "dbp.dat", "dbp.dat.prev", "dbp.dat.sum"));

  const auto growWhileWalking = [&] {
    for ([[maybe_unused]] SGNode& child : *db) db->AddChild();
  };
  EXPECT_THROW(growWhileWalking(), InvalidOperationError);
}

TEST_F(SaveTree, ChildrenServeAsAListOfValues) {
  SGNode& numbers = (*db)["numbers"];
  numbers.AddChildValueRange(std::array{1, 2, 3, 3});
  // A bool joins the list as an Int of value 1.
  EXPECT_EQ(numbers.AddChildValue(true).NodeType(), NodeType::Int);
  // Floats match within a small tolerance: 2.0000002 finds 2, while 2.0001 does not.
  EXPECT_TRUE(numbers.HasChildValue(2.0000002F) && numbers.HasChildValue(Decimal::Parse("2.0")));
  EXPECT_FALSE(numbers.HasChildValue(2.0001F) || numbers.DeleteChildValue("3"));
  // Only the first of the two threes goes, key "2"; key "3" stays.
  EXPECT_TRUE(numbers.DeleteChildValue(std::int64_t{3}));
  EXPECT_THAT(Keys(numbers), ElementsAre("0", "1", "3", "4"));

  numbers.AddChildValue("text");
  const auto deleteAboveOne = [&] { return numbers.DeleteAllChildValue<int>([](int value) { return value > 1; }); };
  // The throw on "text" must leave the list whole: the same call later still finds both 2 and 3 to
  // delete.
  EXPECT_THROW(deleteAboveOne(), InvalidCastError);
  EXPECT_EQ(numbers.DeleteAllChildValue<std::string>([](auto text) { return text == "text"; }), 1);
  EXPECT_EQ(deleteAboveOne(), 2);

  int value = 0;
  // A miss returns false but still writes the default to the output.
  EXPECT_FALSE(numbers.TryGetChildValue("missing", 5, value));
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(numbers.TryGetChildValue(0, value));
  EXPECT_EQ(value, 1);

  const DateTime moment(2024, 3, 5, 14, 7, 9);
  SGNode& dates = (*db)["dates"];
  dates.AddChildValue_Date(moment);
  // The stored date has no time of day, so `moment` at 14:07:09 does not equal it here, though the
  // deletion below does match it.
  EXPECT_FALSE(dates.HasChildValue_Date(moment));
  EXPECT_TRUE(dates.DeleteChildValue_Date(moment));
  dates.AddChildValueRange_DateTime(std::array{moment, moment + std::chrono::hours(24)});
  EXPECT_TRUE(dates.HasChildValue_Time(DateTime(2000, 1, 1, 14, 7, 9)));
  // The predicate gets the date as well as the time, so only the value 24 hours later is greater.
  EXPECT_EQ(dates.DeleteAllChildValue_Time([&](DateTime time) { return time > moment; }), 1);
  DateTime date;
  EXPECT_TRUE(dates.TryGetChildValue_Date(1, date));
  EXPECT_EQ(date, moment.Date());
}

TEST_F(SaveTree, ForeignDocumentsAreReadLeniently) {
  SGNode& node = (*db)["a"];
  EXPECT_THROW(node.FromJson(R"({childs:{x:{nType:80,val:"1.5"}}})"), FormatError);
  // A bare 3 is no record and reads as undefined, any nonzero bool is true, "2.5" is cut to 2, and
  // the unknown type 9 fails only when read.
  node.FromJson(R"({cSeq:4,childs:{bare:3,on:{nType:50,val:7},n:{nType:20,val:"2.5"},odd:{nType:9,val:1}}})");
  EXPECT_TRUE(node["bare"].IsUndefined() && node["on"].GetBool());
  EXPECT_EQ(node["n"].GetInt(), 2);
  EXPECT_THAT([&] { node["odd"].GetInt(); }, ThrowsMessage<Error>("Not programmed for this value type yet: 9"));
  // The empty document has no "cSeq", and the counter stays at 4, so the next key is "5".
  node.FromJson("{}");
  EXPECT_EQ(node.AddChild().Key(), "5");
  // Closed before the log is read, so that errors from closing are counted too.
  db.reset();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Chưa code cho value type này", StartsWith("Do thời gian"),
                                            "Chưa code cho value type này: 9"));
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem
