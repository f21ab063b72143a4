#pragma once

namespace rq {

class Fields;

/// Something with editor data. A plain struct with a `Describe` member can be a field too; derive from this to be made
/// by name, in a list of mixed types.
class Describable {
 public:
  Describable() = default;
  Describable(const Describable&) = default;
  Describable& operator=(const Describable&) = default;
  virtual ~Describable() = default;

  /// Names each field once, for loading, cloning, writing and inspection. It must do nothing else.
  virtual void Describe(Fields& /*fields*/) {}

  /// Called before the fields are written or cloned.
  virtual void BeforeWrite() {}

  /// Called after the fields were read or cloned: again for each override, and perhaps before those of the things it
  /// refers to. What it throws is reported with the file and line.
  virtual void AfterRead() {}
};

}  // namespace rq
