#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/tabs/tab_module.h"

namespace rq::Norvo::TabSystem {

/// Whether a transition takes a fixed time, or one that grows with its distance.
BOOST_DEFINE_ENUM_CLASS(TabViewTransitionType, Duration, Speed)

/// One tab of a `TabView`. Only `id` and `content` are needed.
struct TabData {
  void Describe(Fields& fields);

  /// The modules on `button` and `content`, looked up once; empty where there is none.
  Ref<TabButton> GetTabButton() const;
  Ref<TabContent> GetTabContent() const;

  std::string id;
  Ref<GameObject> button;
  Ref<GameObject> content;
  Ref<TabView> childTabView;

  mutable std::optional<Ref<TabButton>> tabButton;
  mutable std::optional<Ref<TabContent>> tabContent;
};

/// The tab that a view opens by itself, unless one has been opened before then.
struct FirstAction {
  enum class WhenType { Awake, FirstEnable, Start };
  BOOST_DESCRIBE_NESTED_ENUM(WhenType, Awake, FirstEnable, Start)
  enum class ActionType { Open, OpenImmediate };
  BOOST_DESCRIBE_NESTED_ENUM(ActionType, Open, OpenImmediate)

  void Describe(Fields& fields);

  WhenType when = WhenType::Start;
  ActionType actionType = ActionType::OpenImmediate;
  std::string openTab;  ///< A tab path; blank for none.
  bool isPerformed = false;
};

/// A list of tabs with two positions: the current tab, and a smooth one that travels between whole numbers during a
/// transition or a swipe. Each change is told to the tabs' buttons and contents, the motors and `onTransition`.
///
/// A tab path is ids separated by "/" or "\", the outer view's first. An index out of range throws `OutOfRangeError`.
class TabView final : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitIfNot();
  bool IsInitialized() const { return isInitialized; }

  int TabCount() const { return static_cast<int>(listTabData.size()); }
  int CurrentTabIndex() const { return currentTabIndex; }
  int PreTabIndex() const { return preTabIndex; }
  float CurrentSmoothTabIndex() const { return currentSmoothTabIndex; }
  float PreSmoothTabIndex() const { return preSmoothTabIndex; }
  /// The whole tab nearest to a smooth position, halves going to the even one.
  int NearestTab(float smoothIndex) const;

  /// Makes it the current tab and starts the transition there.
  void OpenTab(int index, std::optional<float> duration = {}) { Open(index, Manner::Animated, duration); }
  void OpenTab(std::string_view path) { OpenPath(path, Manner::Animated); }
  /// The same, and the interactive module is ignored until the transition ends.
  void OpenTabForce(int index, std::optional<float> duration = {}) { Open(index, Manner::Blocking, duration); }
  void OpenTabForce(std::string_view path) { OpenPath(path, Manner::Blocking); }
  /// Jumps there. A transition that is running goes on.
  void OpenTabImmediate(int index) { Open(index, Manner::Immediate); }
  void OpenTabImmediate(std::string_view path) { OpenPath(path, Manner::Immediate); }

  /// Glides to the nearest whole tab at `snapSpeed`. Neither form blocks.
  void SnapTab();
  void SnapTabForce() { SnapTab(); }

  void AddTab(std::string id, Ref<GameObject> button, Ref<GameObject> content, Ref<TabView> childTab = nullptr);
  void AddTab(std::string id, Ref<GameObject> content) { AddTab(std::move(id), nullptr, content); }
  /// Renumbers the other tabs, but leaves both positions as they are.
  void RemoveTab(int index);
  void RemoveAllTab();

  void AddTabMotor(Ref<TabMotor> motor);
  void RemoveTabMotor(int index);
  void RemoveTabMotor(Ref<TabMotor> motor) { std::erase(listTabMotor, motor); }
  Ref<TabInteractive> GetTabInteractive() const { return tabInteractive; }
  void SetTabInteractive(Ref<TabInteractive> interactive);

  /// Each answers whether the position changed; the very first call always counts as a change.
  bool SetCurrentTabIndex(int index, bool notify);
  bool SetCurrentSmoothTabIndex(float value, bool notify);
  /// What a module throws is logged, and the others are still told.
  void NotifyTabViewTransition();
  void StopCurrentTweenSmoothTabIndex();
  /// The seconds from the smooth position to `end`.
  float CalculateTransitionDuration(float end) const;

  bool ignoreTimeScale = true;
  TabViewTransitionType transitionType = TabViewTransitionType::Speed;
  float transitionDuration = 0.25F;  ///< Seconds.
  float transitionSpeed = 4;         ///< Tabs per second.
  float snapSpeed = 4;               ///< Tabs per second.
  bool isBlockInteractive = false;

  Event<> onTransition;
  Event<const TabData&, int> onAddTab;
  Event<const TabData&, int> onRemoveTab;

 private:
  enum class Manner { Immediate, Animated, Blocking };

  void Awake() override;
  void OnEnable() override;
  void Start() override { RunFirstAction(FirstAction::WhenType::Start); }
  void OnDisable() override { StopCurrentTweenSmoothTabIndex(); }

  bool HasIndex(int index) const { return index >= 0 && index < TabCount(); }
  void Bind(Ref<TabModule> module);
  template <class Tell>
  void TellMotors(Tell tell);

  void RunFirstAction(FirstAction::WhenType now);
  void Open(int index, Manner manner, std::optional<float> duration = {});
  void OpenPath(std::string_view path, Manner manner);
  /// The tab that it opened; none when no tab has that id.
  std::optional<TabData> OpenId(std::string_view id, Manner manner);
  Timeline Transition(float end, float duration);

  std::vector<TabData> listTabData;
  std::vector<Ref<TabMotor>> listTabMotor;
  Ref<TabInteractive> tabInteractive;
  FirstAction firstAction;

  bool isInitialized = false;
  bool isFirstEnable = true;
  int currentTabIndex = 0;
  int preTabIndex = 0;
  bool everChangedTabIndex = false;
  float currentSmoothTabIndex = 0;
  float preSmoothTabIndex = 0;
  bool everChangedSmoothTabIndex = false;
  int transitionSerial = 0;  // Raised to end the running transition, which may be the one that is calling.
};

}  // namespace rq::Norvo::TabSystem
