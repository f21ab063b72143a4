/*
 * Plays the feeding mode by what the screen shows: the speech bubble, the labels and the pictures
 * on the dishes. AwaitRequest comes first, since the wish can be read only while the bubble holds
 * a request; KindOfRequest then sorts it and Satisfy or Displease answers it. Serving and giving
 * candy end when the score text changes, so the next step starts from a settled verdict.
 */
#include "play/feeding_play.h"

#include <algorithm>
#include <filesystem>

#include "base/invariant.h"
#include "engine/assets/assets.h"
#include "engine/render/rich_text.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/rovat/feeding/rovat_feeding_character.h"

namespace rq {
namespace {

constexpr std::string_view kGiveMe = "给我 ";
constexpr const char* kBubble = "Speech Bubble/Message";
// Indexed by Item, so the order must match that enum; Buy relies on the same order among the
// shop's offers.
constexpr const char* kSlots[] = {"Item Bar/Flashlight", "Item Bar/Scissor", "Item Bar/Candy"};

}  // namespace

bool FeedingPlay::AwaitRequest() {
  const auto isFull = [] { return PlayDriver::Shows("5/5"); };
  const auto hasAsked = [] {
    // Visibility is checked before the text because TextAt throws when the bubble has no active
    // object.
    return PlayDriver::CanTap(kRovat) && PlayDriver::IsVisible(kBubble) && TextAt(kBubble).starts_with(kGiveMe) &&
           !Scenes::Find<RovatFeeding::RovatFeedingCharacter>()->IsSpeaking();
  };
  player->Until("a request", [&] { return isFull() || hasAsked(); }, 20);
  return !isFull();
}

// Returns with the matching request still unanswered, for the caller to deal with. FAIL leaves
// only this method, so a caller carries on after it.
void FeedingPlay::PlayUntil(Kind kind) {
  for (int request = 0; request < 100; ++request) {
    if (!AwaitRequest()) {
      TapNext();
    } else if (KindOfRequest() == kind) {
      return;
    } else {
      Satisfy();
    }
  }
  FAIL() << "That kind of request never came";
}

void FeedingPlay::Satisfy() {
  // Checked before the dark, so a wish for candy costs no flashlight even when KindOfRequest
  // answers Dark.
  if (Wish() == "Candy") {
    const std::string before = Score();
    Use(Candy, kRovat);
    player->Until("him to eat", [&] { return Score() != before; }, 5);
    return;
  }
  if (KindOfRequest() == Kind::Dark && !PlayDriver::IsVisible("Flashlight Mask")) Use(Flashlight, kRovat);
  // A bagged dish shows only "bag", so the bags must be opened before the wished dishes can be
  // picked out by picture.
  for (const int dish : DishesShowing("bag")) Use(Scissor, Dish(dish));

  if (const std::vector<int> ingredients = WishedDishes(); ingredients.size() > 1) Blend(ingredients);
  // Pictures are named in lower case with underscores: a wish "Red Blue" is served from the dish
  // showing "red_blue".
  std::string picture = Invariant::ToLower(Wish());
  std::ranges::replace(picture, ' ', '_');
  Serve(DishesShowing(picture).at(0));
}

void FeedingPlay::Displease() { Serve(WishedDishes(false).at(0)); }

void FeedingPlay::Serve(int dish) {
  const std::string before = Score();
  player->Drag(Dish(dish), kRovat);
  player->Until("his verdict", [&] { return Score() != before; }, 5);
}

void FeedingPlay::Blend(const std::vector<int>& dishes) {
  for (const int dish : dishes) player->Drag(Dish(dish), kBlender);
  player->Tap(kBlender);
  player->Wait(0.2);
  EXPECT_FALSE(PlayDriver::CanTap("Button Back"));
  // The back button cannot be tapped while the blender runs, so its return marks the end.
  player->Until("the blend", [] { return PlayDriver::CanTap("Button Back"); }, 3);
}

void FeedingPlay::Buy(Item item) {
  player->Tap("Button Shop");
  player->Wait(0.5);
  player->Tap(Target("Offer/Button Buy").ActiveObjects().at(item));
  player->Tap("Button Close");
  player->UntilGone("Offers");
}

void FeedingPlay::Use(Item item, const Target& target) {
  if (Stock(item) == 0) Buy(item);
  Drop(item, target);
}

// Cuts by bytes, not characters; AwaitRequest has made sure that the prefix is there.
std::string FeedingPlay::Wish() { return TextAt(kBubble).substr(kGiveMe.size()); }

FeedingPlay::Kind FeedingPlay::KindOfRequest() {
  if (PlayDriver::IsVisible("RovatFeedingMode.dark")) return Kind::Dark;
  if (Wish() == "Candy") return Kind::Candy;
  if (!DishesShowing("bag").empty()) return Kind::Bagged;
  return Wish().find(' ') == std::string::npos ? Kind::Plain : Kind::Mixed;
}

std::string FeedingPlay::Seen(int dish) {
  const auto picture = Dish(dish).ActiveObjects().at(0)->GetComponentInChildren<SpriteRenderer>();
  return picture ? std::filesystem::path(Assets::PathOf(*picture->sprite)).stem().string() : "";
}

std::vector<int> FeedingPlay::DishesShowing(const std::function<bool(const std::string&)>& test) {
  std::vector<int> dishes{1, 2, 3, 4};
  std::erase_if(dishes, [&](int dish) { return !test(Seen(dish)); });
  return dishes;
}

std::vector<int> FeedingPlay::DishesShowing(const std::string& picture) {
  return DishesShowing([&](const std::string& seen) { return seen == picture; });
}

std::vector<int> FeedingPlay::WishedDishes(bool wished) {
  const std::string wish = Invariant::ToLower(Wish());
  return DishesShowing(
      [&](const std::string& seen) { return !seen.empty() && (wish.find(seen) != std::string::npos) == wished; });
}

Target FeedingPlay::Slot(Item item) { return kSlots[item]; }

int FeedingPlay::Stock(Item item) { return std::stoi(TextAt(fmt::format("{}/Badge/Amount", kSlots[item]))); }

// A verdict may change either number. The space keeps pairs such as 1 and 12 apart from 11 and 2.
std::string FeedingPlay::Score() { return TextAt("Points/Label") + " " + TextAt("Anger/Label"); }

std::string FeedingPlay::TextAt(const Target& target) {
  return RichText::Plain(PlayDriver::TextOf(*target.ActiveObjects().at(0)));
}

}  // namespace rq
