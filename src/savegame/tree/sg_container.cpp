/*
 * Keeps a container's children in two structures, a vector for order and a map for lookup by key,
 * while the database owns the nodes themselves. Operations that need the children take the lock
 * first and then load the stored document if that has not happened yet, so helpers such as Find
 * and Append can rely on both. A change updates the two structures and the version, then marks the
 * container's own document for writing. Deletion loads the doomed subtree, flags it and unlinks
 * it, but frees no node.
 */
#include "savegame/tree/sg_container.h"

#include <algorithm>
#include <limits>

#include "base/errors.h"
#include "base/log.h"
#include "base/task_pool.h"
#include "savegame/storage/storage_service.h"
#include "savegame/tree/database.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

// Comparing this many keys is quicker than hashing one.
constexpr size_t kMostToSearch = 8;

bool CheckKey(const ChildKey& key) {
  if (key.Text().empty()) Log::Error("Child key cannot empty");
  return !key.Text().empty();
}

}  // namespace

SGNode* SGContainer::Item(const ChildKey& key) {
  if (!CheckKey(key)) return nullptr;
  const auto lock = LockLoaded();
  // Must follow the load: a node without an id loads as empty, but once it has one, loading would
  // ask the storage for a document not yet written.
  if (node) node->BecomeObject();
  if (SGNode* child = Find(key.Text())) return child;

  SGNode& child = *database.nodes.emplace_back(
      new SGNode(*this, key.Text(), NodeType::Undefined, Core::SGConstant::kDefaultNodeId));
  Append(child);
  MarkChanged();
  return &child;
}

SGNode& SGContainer::operator[](const ChildKey& key) {
  SGNode* child = Item(key);
  if (!child) throw NullReferenceError("An empty key names no node");
  return *child;
}

// Steps the counter until a key is free: from -1, with "0" and "1" taken, it stops at 2. The limit
// is tested before each step, so the increment cannot overflow.
SGNode& SGContainer::AddChild() {
  const auto lock = LockLoaded();
  do {
    if (childKeySeq == std::numeric_limits<std::int64_t>::max()) throw OverflowError("No automatic key is left");
  } while (HasChild(++childKeySeq));
  return (*this)[childKeySeq];
}

int SGContainer::ChildCount() {
  const auto lock = LockLoaded();
  return static_cast<int>(children.size());
}

bool SGContainer::HasChild(const ChildKey& key) {
  if (key.Text().empty()) return false;
  const auto lock = LockLoaded();
  return Find(key.Text()) != nullptr;
}

SGNode* SGContainer::TryGetChild(const ChildKey& key) {
  if (!CheckKey(key)) return nullptr;
  const auto lock = Lock();
  // Item would create a missing child, so HasChild goes first, under the same lock.
  return HasChild(key) ? Item(key) : nullptr;
}

// Looks up the first key here and each later one in the node just reached, stopping at the first
// that is missing. An empty path is logged and gives null.
template <class Path>
SGNode* SGContainer::Follow(const Path& path) {
  if (std::empty(path)) Log::Error("Child keys cannot empty");
  const auto lock = Lock();
  SGNode* reached = nullptr;
  for (const auto& key : path) {
    reached = reached ? reached->TryGetChild(key) : TryGetChild(key);
    if (!reached) break;
  }
  return reached;
}

SGNode* SGContainer::TryGetChild(std::initializer_list<ChildKey> path) { return Follow(path); }

SGNode* SGContainer::TryGetChild(std::span<const std::string> path) {
  return path.empty() && !node ? nullptr : Follow(path);
}

SGNode& SGContainer::GetChildAt(int index) {
  const auto lock = Lock();
  // Loads the children through ChildCount, so it has to run before the vector is indexed.
  CheckIndex(index);
  return (*this)[children[index]->Key()];
}

void SGContainer::DeleteChild(const ChildKey& key) {
  if (!CheckKey(key)) return;
  const auto lock = LockLoaded();
  SGNode* child = Find(key.Text());
  if (!child) return Log::Info("Has no child with this key to delete: {}", key.Text());
  Delete({child});
}

void SGContainer::DeleteChildAt(int index) {
  const auto lock = Lock();
  CheckIndex(index);
  Delete({children[index]});
}

void SGContainer::DeleteAllChild() {
  DeleteAllChild([](SGNode&) { return true; });
}

int SGContainer::DeleteAllChild(const std::function<bool(SGNode&)>& match) {
  const auto lock = LockLoaded();
  if (children.empty()) return 0;
  std::vector<SGNode*> doomed;
  for (SGNode& child : *this) {
    if (match(child)) doomed.push_back(&child);
  }
  Delete(doomed);
  return static_cast<int>(doomed.size());
}

// Expects the lock held and the children loaded. The map entries go first, and the vector then
// drops whatever the map no longer has: deleting "b" from a, b, c leaves a, c in order.
void SGContainer::Delete(const std::vector<SGNode*>& doomed) {
  // Loading can fail, so it all comes first: a file must not go while its node is still in the tree.
  for (SGNode* child : doomed) child->LoadSubtree();
  for (SGNode* child : doomed) {
    child->DeleteInternal();
    dictChildNode.erase(child->Key());
  }
  std::erase_if(children, [this](const SGNode* child) { return !dictChildNode.contains(child->Key()); });
  ++version;
  MarkChanged();
}

// DeleteInternal walks only children already in memory, so without this the documents deeper down
// would be missed.
void SGContainer::LoadSubtree() {
  for (SGNode& child : *this) child.LoadSubtree();
}

void SGContainer::InitializeIfNot() {
  if (isInitialized) return;
  const auto lock = Lock();
  // Tested again under the lock, as another thread may have loaded meanwhile. A node without an id
  // has no stored document and starts empty.
  if (!isInitialized) FromJsonNodeInternal(!node || node->HasNodeId() ? LoadStoredDocument() : SGJsonNode(), false);
}

void SGContainer::SetupDefault() {
  const auto lock = Lock();
  childKeySeq = Core::SGConstant::kDefaultChildKeySeq;
  ForgetChildren();
}

void SGContainer::InitializeChildRange(int fromIndex, int toIndex) {
  std::vector<SGNode*> range;
  {
    const auto lock = LockLoaded();
    // A range of 3 to 1 is reversed, while a negative start is left to CheckIndex.
    if (fromIndex >= 0 && toIndex < fromIndex) throw Error("FromIndex cannot larger toIndex");
    CheckIndex(fromIndex);
    CheckIndex(toIndex);
    range.assign(children.begin() + fromIndex, children.begin() + toIndex + 1);
  }
  // Runs on copied pointers after the lock is released, since workers that need the lock would
  // otherwise wait for this thread forever.
  ParallelFor(0, static_cast<int>(range.size()), [&](int index) {
    SGNode& child = *range[index];
    if (!child.HasNodeId() || child.IsInitialized()) return;
    child.FromJsonNodeInternal(database.StorageService().LoadNodeDataJsonNoLock(child.NodeId()), false);
  });
}

void SGContainer::InitializeAllChild() {
  // With no children the range would be 0 to -1, which counts as reversed and throws.
  if (const int count = ChildCount(); count > 0) InitializeChildRange(0, count - 1);
}

std::int64_t SGContainer::ChildKeySeq() {
  const auto lock = LockLoaded();
  return childKeySeq;
}

void SGContainer::SetChildKeySeq(std::int64_t value) {
  const auto lock = Lock();
  childKeySeq = value;
}

std::unique_lock<TreeMutex> SGContainer::LockLoaded() {
  auto lock = Lock();
  InitializeIfNot();
  return lock;
}

void SGContainer::MarkChanged() {
  StorageService& storage = database.StorageService();
  node ? storage.SetNodeChanged(*node) : storage.SetDatabaseChanged(database);
}

SGJsonNode SGContainer::LoadStoredDocument() {
  StorageService& storage = database.StorageService();
  return node ? storage.LoadNodeDataJson(*node) : storage.LoadDatabaseDataJson(database);
}

// Neither locks nor loads. Up to 8 children are searched in order, and from the ninth on the map
// is used.
SGNode* SGContainer::Find(std::string_view key) const {
  if (children.size() <= kMostToSearch) {
    const auto found = std::ranges::find(children, key, &SGNode::Key);
    return found == children.end() ? nullptr : *found;
  }
  const auto found = dictChildNode.find(key);
  return found == dictChildNode.end() ? nullptr : found->second;
}

// The key must be new, or the vector would gain a node that the map does not. The map's key is a
// view of the node's own constant key, which lives as long as the database.
void SGContainer::Append(SGNode& child) {
  children.push_back(&child);
  dictChildNode.emplace(child.Key(), &child);
  ++version;
}

void SGContainer::ForgetChildren() {
  children.clear();
  dictChildNode.clear();
  ++version;
}

void SGContainer::CheckIndex(int index) {
  if (index < 0 || index >= ChildCount()) throw OutOfRangeError("There is no child at index " + std::to_string(index));
}

}  // namespace rq::Norvo::SaveGameSystem
