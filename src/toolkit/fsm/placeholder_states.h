#pragma once

#include <string>

#include "toolkit/fsm/state.h"

namespace rq::Norvo::FsmSystem {

/// A kind that graphs may name but that does nothing.
class ScriptState final : public State {
 public:
  void Describe(Fields& fields) override {
    State::Describe(fields);
    fields("comingSoon", comingSoon);
  }

 private:
  std::string comingSoon;
};

/// Another such kind.
class SubStateMachine final : public State {};

}  // namespace rq::Norvo::FsmSystem
