/*
 * Reuses inactive copies of named templates and instantiates more when none is free. Awake fills
 * the pool from the template list, and GetObject searches there before it grows a stock.
 */
#include "games/quendle/invaders/object_pool_manager.h"

#include "base/errors.h"
#include "engine/scene/instantiate.h"

namespace rq::Quendle {

Ref<GameObject> ObjectPoolManager::GetObject(std::string_view name) {
  auto copy = FindFree(name);
  // FindFree stays silent about an unknown name, so the error line comes from here, once per
  // request.
  if (!copy) copy = NewObject(name);
  if (copy) copy->SetActive(true);
  return copy;
}

Ref<GameObject> ObjectPoolManager::NewObject(std::string_view name) {
  const auto found = pool.find(name);
  if (found == pool.end()) {
    Log::Error("No has item : {}", name);
    return nullptr;
  }
  Stock& stock = found->second;
  return stock.copies.emplace_back(Instantiate(stock.original));
}

void ObjectPoolManager::Release(GameObject& copy) {
  copy.SetActive(false);
  // The copy's own stock isn't looked up, so all the searches start over. Otherwise a copy
  // released behind the cursor would stay unfound for the rest of the frame.
  for (auto& [name, stock] : pool) stock.taken = 0;
}

void ObjectPoolManager::Awake() {
  for (const Ref<GameObject> original : objects) {
    if (original && !pool.emplace(original->name, Stock{.original = original}).second) {
      throw ArgumentError("The pool has two templates named " + original->name);
    }
  }
}

Ref<GameObject> ObjectPoolManager::FindFree(std::string_view name) {
  const auto found = pool.find(name);
  if (found == pool.end()) return nullptr;
  Stock& stock = found->second;
  // Starting over in each frame also finds the copies that were deactivated without a release.
  if (std::exchange(stock.searchedFrame, Time::FrameCount()) != Time::FrameCount()) stock.taken = 0;
  // The cursor stops on the copy it returns. GetObject activates that copy, so the next search
  // steps past it: with copies 0 and 1 active and 2 free, it returns 2 and later resumes there.
  for (; stock.taken < stock.copies.size(); ++stock.taken) {
    const Ref<GameObject> copy = stock.copies[stock.taken];
    if (copy && !copy->IsActiveSelf()) return copy;
  }
  return nullptr;
}

}  // namespace rq::Quendle
