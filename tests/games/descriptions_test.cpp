// What the hub's cards and the README say of the rules, held against the rules themselves.

#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/build_info.h"
#include "base/data.h"
#include "games/quendle/trap/trap_manager.h"

namespace rq {
namespace {

using QuendleTrap::UI::QuendleTrapManager;

// The cast to unsigned char matters, since std::tolower is undefined for negative values, which
// bytes outside ASCII have where char is signed.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// The numbers that a text names, in digits or in words.
std::set<int> NumbersIn(const std::string& text) {
  static const std::map<std::string, int> kWords{
      {"one", 1},     {"two", 2},     {"three", 3},  {"four", 4},   {"five", 5},    {"six", 6},
      {"seven", 7},   {"eight", 8},   {"nine", 9},   {"ten", 10},   {"twelve", 12}, {"fifteen", 15},
      {"twenty", 20}, {"thirty", 30}, {"forty", 40}, {"fifty", 50}, {"sixty", 60},  {"hundred", 100}};
  // The set drops repeats and sorts, so callers can compare it with ElementsAre in rising order
  // wherever the numbers stand in the text.
  std::set<int> numbers;
  // Each match is a whole run of digits or of letters. "Tenth" is therefore looked up as one word
  // and not found, while "twenty-five" gives 20 and 5, not 25.
  const std::regex word(R"([0-9]+|[A-Za-z]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    const std::string found = Lower(it->str());
    if (std::isdigit(static_cast<unsigned char>(found[0]))) {
      numbers.insert(std::stoi(found));
      continue;
    }
    if (const auto number = kWords.find(found); number != kWords.end()) numbers.insert(number->second);
  }
  return numbers;
}

/// The row of the README's table of games that names this one.
std::string ReadmeRow(const std::string& game) {
  std::ifstream file(BuildInfo::SourceFolder() / "README.md");
  for (std::string line; std::getline(file, line);) {
    // The name must fill a whole cell, with one space on either side, so "Trap" alone does not
    // match the row of "Trap Cellar".
    if (line.find("| " + game + " |") != std::string::npos) return line;
  }
  ADD_FAILURE() << "The README has no row for " << game;
  return {};
}

/// The `About` text of a card in one of the hub's choice windows.
std::string CardText(const std::string& window, const std::string& card) {
  const Data data = Data::Load(BuildInfo::SourceFolder() / "assets/resources/window" / (window + ".yaml"));
  for (const Data& child : data.Find("overrides")->Find("Cards")->Find("children")->Items()) {
    if (child.Find("name")->Text() == card) {
      return child.Find("overrides")->Find("About")->Find("Text")->Find("text")->Text();
    }
  }
  ADD_FAILURE() << window << " has no " << card;
  return {};
}

TEST(Descriptions, TheTrapCellarsRoundLengthsAreThoseOfTheGame) {
  const int first = QuendleTrapManager::RoundSeconds(0);
  const int last = QuendleTrapManager::RoundSeconds(QuendleTrapManager::kLastNewDifficulty);
  // Runs two steps past the last new difficulty, so it also covers the change to the constant
  // length. Neighbours may be equal, but a later round may not be shorter.
  for (int difficulty = 1; difficulty < QuendleTrapManager::kLastNewDifficulty + 3; ++difficulty) {
    EXPECT_GE(QuendleTrapManager::RoundSeconds(difficulty), QuendleTrapManager::RoundSeconds(difficulty - 1));
  }
  EXPECT_EQ(QuendleTrapManager::RoundSeconds(QuendleTrapManager::kLastNewDifficulty + 5), last);

  for (const std::string& text : {CardText("popup_select_quendle_mini_game", "Card Trap"), ReadmeRow("Trap Cellar")}) {
    // Exactly these two numbers may occur, so any other number added to the card or to the README
    // row fails here, as would two lengths that are equal.
    EXPECT_THAT(NumbersIn(text), testing::ElementsAre(first, last)) << text;
  }
}

TEST(Descriptions, RovatsLevelsAreAsManyAsTheTablesHold) {
  std::ifstream file(BuildInfo::SourceFolder() / "README.md");
  const std::string readme{std::istreambuf_iterator<char>(file), {}};
  std::smatch sentence;
  // [^.]* keeps the match within one sentence, though it may run over a line break. The fixed
  // words around it must keep their single spaces.
  ASSERT_TRUE(std::regex_search(readme, sentence, std::regex(R"(Rovat's games have [^.]* levels each)")));
  const std::set<int> claimed = NumbersIn(sentence.str());
  // The loops below read the first element of the set, so the test has to stop here unless the
  // sentence names exactly one number.
  ASSERT_EQ(claimed.size(), 1U) << sentence.str();
  const auto folder = BuildInfo::SourceFolder() / "assets/resources";
  for (const char* mode : {"Feeding", "Crazy", "Jigsaw"}) {
    // One mode name gives both spellings: "Crazy" becomes popup_pre_rovat_crazy_mode for the file
    // and PopupPreRovatCrazyMode for the key inside it.
    const std::string window = fmt::format("popup_pre_rovat_{}_mode", Lower(mode));
    const Data data = Data::Load(folder / "window" / (fmt::format("{}.yaml", window)));
    const Data* levels = data.Find(fmt::format("PopupPreRovat{}Mode", mode))->Find("listButtonLevel");
    EXPECT_EQ(levels->Items().size(), static_cast<size_t>(*claimed.begin())) << window;
  }
  // The rows of these two tables are counted too; for Feeding, only the buttons in its window are
  // held against the claim.
  for (const char* table : {"rovat_crazy_level", "rovat_jigsaw_level"}) {
    const Data data =
        Data::Load(BuildInfo::SourceFolder() / "assets/resources/database" / (std::string(table) + ".yaml"));
    EXPECT_EQ(data.Find("listRow")->Items().size(), static_cast<size_t>(*claimed.begin())) << table;
  }
}

TEST(Descriptions, NumbersAreFoundInDigitsAndWords) {
  EXPECT_THAT(NumbersIn("Drag him for thirty seconds, then 45 more; Tenth is no number."),
              testing::ElementsAre(30, 45));
}

}  // namespace
}  // namespace rq
