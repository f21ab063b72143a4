/*
 * Searches nested errors depth first, in order, and returns the first `FirebaseError` as its own
 * pointer, so that a caller can rethrow it with its type intact.
 */
#include "services/firebase/firebase_exception_utility.h"

namespace rq::Norvo::FirebaseSystem::FirebaseExceptionUtility {

std::exception_ptr GetFirebaseException(const AggregateError& aggregate, int deQuyCount) {
  constexpr int kDeepest = 49;
  for (const std::exception_ptr& inner : aggregate.inner) {
    try {
      if (inner) std::rethrow_exception(inner);
    } catch (const AggregateError& nested) {
      // Count 49 still descends to 50, where nested aggregates are skipped but plain errors are
      // still checked.
      if (deQuyCount > kDeepest) continue;
      if (auto found = GetFirebaseException(nested, deQuyCount + 1)) return found;
    } catch (const FirebaseError&) {
      return inner;
    } catch (...) {
      continue;
    }
  }
  return nullptr;
}

}  // namespace rq::Norvo::FirebaseSystem::FirebaseExceptionUtility
