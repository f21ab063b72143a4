#pragma once

#include "engine/scene/component.h"

namespace rq {
class Button;
class RectTransform;
}  // namespace rq

namespace rq::Norvo::TabSystem {

class TabView;
struct TabData;

/// A component that a `TabView` initialises and binds to itself.
class TabModule : public Component {
 public:
  /// Runs `ExecuteInit` the first time.
  void InitIfNot();
  /// Throws `ArgumentError` for an empty view.
  void SetTabView(Ref<TabView> view);

  Ref<TabView> GetTabView() const { return tabView; }
  Ref<TabView> OldTabView() const { return oldTabView; }

 protected:
  virtual void ExecuteInit() {}
  virtual void OnTabViewChanged() {}

 private:
  Ref<TabView> tabView;
  Ref<TabView> oldTabView;
  bool isInitialized = false;
};

/// A module that belongs to one tab.
class TabPart : public TabModule {
 public:
  /// Throws `ArgumentError` for an empty view.
  void SetTabView(Ref<TabView> view, int index);
  void SetTabIndex(int index);

  int TabIndex() const { return tabIndex; }
  int OldTabIndex() const { return oldTabIndex; }
  /// Whether its tab is the view's current one.
  bool IsSelected() const;

  /// One of the view's two positions has changed.
  virtual void OnTabViewTransition() = 0;

 protected:
  virtual void OnTabIndexChanged() {}

 private:
  int tabIndex = -1;
  int oldTabIndex = -1;
};

/// Opens its tab when `button`, by default the one on its own object, is clicked.
class TabButton : public TabPart {
 public:
  void Describe(Fields& fields) override;

 protected:
  void ExecuteInit() override;

 private:
  Ref<Button> button;
};

/// Stands for a tab's page: `content`, by default its own object.
class TabContent : public TabPart {
 public:
  void Describe(Fields& fields) override { fields("content", content); }

  GameObject& Content() const { return content ? *content : Object(); }
  Transform& ContentTransform() const { return Content().transform; }
  Ref<RectTransform> ContentRectTransform() const;

 private:
  Ref<GameObject> content;
};

/// Lets the player move the view's positions directly.
class TabInteractive : public TabModule {
 protected:
  /// These do nothing while the view blocks interaction. The setters stop a running transition.
  void SetCurrentTabIndex(int index, bool notify) const;
  void SetCurrentSmoothTabIndex(float value, bool notify) const;
  void NotifyTabViewTransition() const;
};

/// Moves something along with the view.
class TabMotor : public TabModule {
 public:
  /// One of the view's two positions has changed.
  virtual void OnTabViewTransition() = 0;
  virtual void OnTabViewAddTab(const TabData& /*tab*/, int /*index*/) {}
  virtual void OnTabViewRemoveTab(const TabData& /*tab*/, int /*index*/) {}
};

}  // namespace rq::Norvo::TabSystem
