#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "savegame/tree/child_iterator.h"
#include "savegame/tree/child_key.h"
#include "savegame/tree/child_value.h"
#include "savegame/tree/date_lists.h"
#include "savegame/tree/node_type.h"
#include "savegame/tree/tree_mutex.h"

namespace rq::Norvo::SaveGameSystem {

class Database;
class SGJsonNode;

/// What a database and a node share: keyed children, in the order they were added, loaded on first use.
/// Every operation is atomic under the database's one re-entrant lock. Nodes live as long as their database, deleted
/// ones too, so a reference to one may be kept.
class SGContainer : public DateLists<SGContainer> {
 public:
  SGContainer(const SGContainer&) = delete;
  SGContainer& operator=(const SGContainer&) = delete;

  /// The child, created undefined when it is missing; a node that is indexed becomes an object.
  /// An empty key is logged and gives null.
  SGNode* Item(const ChildKey& key);
  /// As `Item`, but throws `NullReferenceError` in place of giving null.
  SGNode& operator[](const ChildKey& key);
  SGNode* AddChild(const ChildKey& key) { return Item(key); }
  /// A new child under the next free key of "0", "1", "2" and so on.
  SGNode& AddChild();

  int ChildCount();
  bool HasChild(const ChildKey& key);
  /// The existing child, or null. An empty key is logged.
  SGNode* TryGetChild(const ChildKey& key);
  /// The existing node at the end of a path of keys, or null.
  SGNode* TryGetChild(std::initializer_list<ChildKey> path);
  SGNode* TryGetChild(std::span<const std::string> path);
  /// Throws `OutOfRangeError`.
  SGNode& GetChildAt(int index);

  /// For `for (SGNode& child : node)`, which holds the lock throughout.
  ChildIterator begin() { return ChildIterator(*this); }
  std::default_sentinel_t end() const { return {}; }
  /// Every walk is in key order, so this is the container itself.
  SGContainer& GetEnumerableExactOrder() { return *this; }

  /// Each deletes children with all that is below them. A missing key is logged; a bad index throws `OutOfRangeError`.
  void DeleteChild(const ChildKey& key);
  void DeleteChildAt(int index);
  void DeleteAllChild();
  /// Tests every child before it deletes any, and returns how many it deleted.
  int DeleteAllChild(const std::function<bool(SGNode&)>& match);

  /// Whether a child, read in the value's kind, equals it. Floats need only be close.
  bool HasChildValue(const ChildValue& value);
  /// A new child under an automatic key. A bool is stored as the integer 1 or 0.
  SGNode& AddChildValue(const ChildValue& value);
  template <class Values>
  void AddChildValueRange(const Values& values) {
    const auto lock = Lock();
    for (const auto& value : values) AddChildValue(value);
  }
  /// Deletes the first child equal to the value. Texts and dates pass over children that are not strings.
  bool DeleteChildValue(const ChildValue& value);
  /// As `DeleteAllChild`, with a test of the children's values, passing over the same ones as `DeleteChildValue`.
  template <class T>
  int DeleteAllChildValue(const std::function<bool(T)>& match) {
    return DeleteAllOfKind(T{}, [&](const ChildValue& value) { return match(ChildValueAs<T>(value)); });
  }
  /// Whether the child exists. `value` becomes what it holds, or else the default.
  template <class T>
  bool TryGetChildValue(const ChildKey& key, const std::type_identity_t<T>& defaultValue, T& value) {
    const std::optional<ChildValue> found = ReadChild(key, defaultValue);
    value = found ? ChildValueAs<T>(*found) : defaultValue;
    return found.has_value();
  }
  template <class T>
  bool TryGetChildValue(const ChildKey& key, T& value) {
    return TryGetChildValue(key, T{}, value);
  }

  bool IsInitialized() const { return isInitialized; }
  /// Loads the children unless that has been done. After a failure, the next use tries again.
  void InitializeIfNot();
  /// Forgets the children and resets the counters, marking nothing.
  virtual void SetupDefault();
  /// Each loads the children's own documents in parallel; both ends of a range count. The caller must not hold the
  /// lock. Throws `OutOfRangeError`, `Error` for a reversed range, and what the loads throw.
  void InitializeChildRange(int fromIndex, int toIndex);
  void InitializeAllChild();

  /// The last automatic key handed out. Setting it neither loads nor marks anything.
  std::int64_t ChildKeySeq();
  void SetChildKeySeq(std::int64_t value);

  /// Each fills a container that has not been loaded yet from a document; a loaded one only logs an error.
  void FromJsonNodeInternal(const SGJsonNode& document, bool setChanged);
  void FromJsonNode(const SGJsonNode& document) { FromJsonNodeInternal(document, true); }
  void FromJson(std::string_view json);
  void FromJsonInternal(std::string_view json, bool setChanged);
  /// The container's own document. One that has not been loaded logs that and gives what is stored, maybe absent.
  SGJsonNode ToJsonNode();
  std::optional<std::string> ToJson();

  /// Each does nothing: changes take effect one by one.
  void BeginTransaction() {}
  void Commit() {}

  /// Takes the database's lock, to make several operations one. The background writer waits meanwhile.
  [[nodiscard]] std::unique_lock<TreeMutex> Lock() const { return std::unique_lock(mutex); }

 protected:
  /// `node` is this container, unless it is the database.
  SGContainer(Database& database, TreeMutex& mutex, SGNode* node) : database(database), mutex(mutex), node(node) {}
  ~SGContainer() = default;

  [[nodiscard]] std::unique_lock<TreeMutex> LockLoaded();
  /// Has this container's own document written.
  void MarkChanged();

  Database& database;

 private:
  friend class ChildIterator;
  friend class SGNode;

  SGJsonNode LoadStoredDocument();
  SGNode* Find(std::string_view key) const;
  void Append(SGNode& child);
  void ForgetChildren();
  void CheckIndex(int index);
  template <class Path>
  SGNode* Follow(const Path& path);
  void ReadDocument(const SGJsonNode& document);
  void LoadSubtree();
  void Delete(const std::vector<SGNode*>& doomed);
  int DeleteAllOfKind(const ChildValue& kind, const std::function<bool(const ChildValue&)>& match);
  std::optional<ChildValue> ReadChild(const ChildKey& key, const ChildValue& defaultValue);

  TreeMutex& mutex;
  SGNode* const node;
  std::atomic<bool> isInitialized = false;
  std::int64_t childKeySeq = Core::SGConstant::kDefaultChildKeySeq;
  std::vector<SGNode*> children;
  std::unordered_map<std::string_view, SGNode*> dictChildNode;
  std::uint64_t version = 0;  ///< Grows whenever a child comes or goes.
};

}  // namespace rq::Norvo::SaveGameSystem
