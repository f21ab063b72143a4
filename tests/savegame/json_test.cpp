/*
 * Checks JSON parsing, printing, conversion and editing by comparing exact text and values. Text
 * goes through SGJson::Parse and back out through ToString, while hand-built trees start from an
 * empty SGJsonObject and grow as their nodes are set. Reading a missing key gives a placeholder
 * node, and what is then done with it decides whether it joins the tree.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "savegame/json/sg_json_range.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

std::string Repeated(std::string_view text, int count) {
  std::string repeated;
  for (int index = 0; index < count; ++index) repeated += text;
  return repeated;
}

TEST(Json, ReadsTolerantly) {
  // Each row pairs an input with its printed tree, or with "error" for a refusal. In
  // {a:1,b:2,a:3,4,c:} the second a replaces the value but keeps the first place, the bare 4 gets
  // an empty key and c, having no value, is dropped.
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"word", R"("word")"},
      {"[TRUE,nulls,Null,1e2,-.5,0x1,NaN,-Infinity]", R"([true,"nulls",null,100,-0.5,"0x1",NaN,-Infinity])"},
      {R"([1 2,"a b"c,""])", R"([12,"a bc",""])"},
      {R"({a:1,b:2,a:3,4,c:})", R"({"a":3,"b":2,"":4})"},
      {"[1,2", "[1]"},
      {"[1}", "[1]"},
      {"{a:{b:1,", R"({"b":1})"},
      {"[1] text [2]", "[2]"},
      {",[1]", "[1]"},
      {"\uFEFF[\"a\nb\", // [note\n a/b\\]]", R"(["ab","a/b"])"},
      {R"("\u0001\u001b\t\"\\\/\q é")", R"("\u0001\u001B\t\"\\/q é")"},
      {R"("\uD83D\uDE00 \uD83D")", "\"😀 \uFFFD\""},
      {"\"\xE4\xB8", "error"},
      {"a\xFF\xE4\xB8", "\"a\uFFFD\uFFFD\""},
      {"[1234567890123456789,1e999]", "[1.23456789012346E+18,Infinity]"},
      {"]", "error"},
      {"[\"open", "error"},
      {"\"\\", "error"},
      {R"("\u12)", "error"},
      {R"("\u-123")", "error"},
      {R"("\u12é4")", "error"},
      {"1,2", "error"},
      {Repeated("[", 200'000), "error"},
      {Repeated("[]", 200'000), "[]"},
  };
  for (const auto& [text, expected] : cases) {
    // Stays in place when Parse throws FormatError. A parsed word cannot be mistaken for it, since
    // words print with their quotes.
    std::string result = "error";
    try {
      result = SGJson::Parse(text).ToString();
    } catch (const FormatError&) {
    }
    EXPECT_EQ(result, expected) << text.substr(0, 60);
  }
}

TEST(Json, SettingsAndIndentsShapeTheText) {
  // The layout of the source decides that of the output: a was on one line and stays so, while b
  // and the root held line breaks.
  const SGJsonNode tree = SGJson::Parse("{a:[1,2],\nb:{\n}\n}");
  EXPECT_EQ(tree.ToString(2), "{\n  \"a\" : [1,2],\n  \"b\" : {\n  }\n}");
  EXPECT_FALSE(tree.Clone()["a"].Inline());

  SGJsonNode::forceASCII = SGJsonNode::longAsString = true;
  SGJsonNode::allowLineComments = false;
  EXPECT_EQ(SGJson::Parse("é😀//").ToString(), R"("\u00E9\uD83D\uDE00//")");
  EXPECT_EQ(SGJsonNode(INT64_MAX).AsLong(), INT64_MAX);
}

TEST(Json, PlaceholdersJoinWhenWrittenOrReadAsNumbers) {
  const SGJsonObject tree;
  EXPECT_EQ(tree["text"].Value(), "");
  EXPECT_EQ(tree["decimal"].AsDecimal(), 0);
  EXPECT_EQ(tree["converted"].ToInt(), 0);
  EXPECT_EQ(tree.Count(), 0);

  EXPECT_EQ(tree["n"].AsInt(), 0);
  tree["x"]["y"].SetAsInt(5);
  tree["list"][0]["on"].SetAsBool(true);
  tree["price"].SetAsDecimal(Decimal::Parse("-1.50"));
  tree.Set("gone", tree["missing"]);
  EXPECT_EQ(tree.ToString(), R"({"n":0,"x":{"y":5},"list":[{"on":true}],"price":"-1.50","gone":null})");
  // Counts containers as well as values: five at the top, then y, the list's entry and its on.
  EXPECT_EQ(tree.DeepChildren().size(), 8U);
  EXPECT_TRUE(tree["n"]["below"].IsAbsent());
}

TEST(Json, ValuesConvertAndCompare) {
  EXPECT_TRUE(SGJsonNode(0).AsBool());
  EXPECT_FALSE(SGJsonNode(" FALSE ").AsBool());
  EXPECT_EQ(SGJsonNode("2.9").AsInt(), 2);
  EXPECT_EQ(SGJsonNode("2.9").AsLong(), 0);
  EXPECT_EQ(SGJsonNode(-1).AsULong(), UINT64_MAX);
  EXPECT_EQ(SGJsonNode(1e20).AsDecimal(), 0);
  EXPECT_EQ(SGJsonNumber("bad").AsDouble(), 0);

  EXPECT_TRUE(SGJsonNode(1) == 1 && SGJsonNode(1) == Decimal(1) && SGJsonNode("a") == "a" && SGJsonNode(true) == true);
  EXPECT_TRUE(SGJsonNull() == SGJsonNode() && SGJsonNull() == SGJsonObject()["missing"]);
  // Each of the three comparisons must be false by itself, as one true would make the whole
  // condition true.
  EXPECT_FALSE(SGJsonNode(true) == SGJsonNode(true) || SGJsonNode("1") == 1 || SGJsonArray() == SGJsonArray());
}

TEST(Json, LargeObjectsKeepTheirOrderThroughChanges) {
  const SGJsonObject tree;
  for (int index = 0; index < 40; ++index) tree.Set("k" + std::to_string(index), index);
  const SGJsonNode copy = tree.Clone();
  EXPECT_EQ(tree.Remove("k3").AsInt(), 3);
  // Removes by value, not by position: with k3 gone, position 5 holds k6.
  EXPECT_EQ(tree.RemoveValue(5).AsInt(), 5);
  tree.Set("k39", "last");
  EXPECT_EQ(tree["k20"].AsInt(), 20);
  EXPECT_EQ(tree[37].Value(), "last");
  EXPECT_EQ(copy.Count(), 40);

  const auto growWhileWalking = [&] {
    for (const std::string& key : tree.Keys()) tree.Add(std::nullopt, std::string(key));
  };
  EXPECT_THROW(growWhileWalking(), InvalidOperationError);
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem
