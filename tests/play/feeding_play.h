#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/rovat_play.h"

namespace rq {

/// A player of the feeding game who knows only what is on the screen: the bubble's line and the pictures on the dishes.
class FeedingPlay : public RovatPlay {
 protected:
  /// The kinds of request that a player can tell apart.
  enum class Kind { Plain, Mixed, Dark, Bagged, Candy };
  static constexpr size_t kKinds = 5;

  /// In the order of the item bar and of the shop.
  enum Item { Flashlight, Scissor, Candy };

  static constexpr const char* kRovat = "RovatFeedingCharacter";
  static constexpr const char* kBlender = "FoodBlender";

  FeedingPlay() : RovatPlay(Rovat::feedingProfile, "buttonRovatFeeding") {}

  /// Waits until Rovat has said what he wants, and answers true; or until he is full, and answers false.
  bool AwaitRequest();
  /// Satisfies requests, going on to further levels, until one of that kind is open.
  void PlayUntil(Kind kind);
  /// Does whatever the open request takes, buying what is missing, and waits until he has eaten.
  void Satisfy();
  /// Serves a food that he has not asked for, and waits until he has thrown it away.
  void Displease();
  /// Drops the dish's food on Rovat, and waits until a counter has changed.
  void Serve(int dish);
  void Blend(const std::vector<int>& dishes);

  /// Opens the shop, taps the item's button and closes it again.
  void Buy(Item item);
  void Drop(Item item, const Target& target) { player->Drag(Slot(item), target); }
  /// Drops the item, after buying it if there is none.
  void Use(Item item, const Target& target);

  /// The name of the food in the bubble.
  static std::string Wish();
  static Kind KindOfRequest();
  /// The name of the picture on a dish: "apple", "bag", or nothing.
  static std::string Seen(int dish);
  static std::vector<int> DishesShowing(const std::function<bool(const std::string&)>& test);
  static std::vector<int> DishesShowing(const std::string& picture);
  /// Those whose picture is, or is not, named in his wish.
  static std::vector<int> WishedDishes(bool wished = true);
  static Target Dish(int dish) { return fmt::format("Dish {}/Holder", dish); }
  static Target Slot(Item item);
  static int Stock(Item item);
  /// The two counters, as in "3/5 1/5".
  static std::string Score();
  static std::string TextAt(const Target& target);
};

}  // namespace rq
