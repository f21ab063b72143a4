#pragma once

#include <exception>

#include "sdk/firebase_sdk.h"

namespace rq::Norvo::FirebaseSystem::FirebaseExceptionUtility {

/// The first `FirebaseError` among the inner exceptions, at most fifty levels down; null when there is none.
std::exception_ptr GetFirebaseException(const AggregateError& aggregate, int deQuyCount = 0);

}  // namespace rq::Norvo::FirebaseSystem::FirebaseExceptionUtility
