#pragma once

#include <memory>
#include <string>

#include "base/enum_names.h"
#include "base/errors.h"
#include "base/task.h"

namespace rq {

/// A failure inside one of the Firebase services.
struct FirebaseError : Error {
  using Error::Error;
};

/// Firebase's start-up. Its task ends on a thread of the SDK.
class FirebaseSdk {
 public:
  enum class DependencyStatus { Available = 0, UnavailableMissing = 1, UnavailableOutdated = 2, UnavailableOther = 7 };
  BOOST_DESCRIBE_NESTED_ENUM(DependencyStatus, Available, UnavailableMissing, UnavailableOutdated, UnavailableOther)

  /// The application as Firebase knows it.
  struct App {
    std::string name;
  };

  /// The implementation that this build is linked with.
  static FirebaseSdk& Instance();
  virtual ~FirebaseSdk() = default;

  /// Finds out whether the device has what Firebase needs.
  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual std::shared_ptr<const App> DefaultApp() = 0;
};

}  // namespace rq
