/*
 * Joins the root container of a tree to its storage service. Opening readies the service and then
 * loads the top level, and closing shuts the service once, after which explicit saves are refused.
 * The node id sequence is kept here and stored with the root's document.
 */
#include "savegame/tree/database.h"

#include <limits>

#include "base/errors.h"
#include "base/log.h"
#include "savegame/storage/storage_service.h"

namespace rq::Norvo::SaveGameSystem {

// The null node marks this container as the root. `treeMutex` is constructed after the base, so
// the base constructor may bind the reference but must not lock it.
Database::Database(std::string databaseId, std::unique_ptr<SaveGameSystem::StorageService> storageService)
    : SGContainer(*this, treeMutex, nullptr),
      databaseId(std::move(databaseId)),
      storageService(std::move(storageService)) {}

Database::~Database() {
  Log::Guard([this] { CloseDatabase(); });
}

void Database::OpenDatabase() {
  const auto lock = Lock();
  storageService->OpenService(*this);
  InitializeIfNot();
}

void Database::CloseDatabase() {
  // The exchange lets only the first caller through, so an explicit close followed by the
  // destructor closes the service once.
  if (!isDatabaseClosed.exchange(true)) storageService->CloseService();
}

void Database::SaveAllChangesImmediately() {
  if (isDatabaseClosed) return Log::Error("Cannot save because database closed");
  storageService->SaveAllChangesImmediately();
}

bool Database::IsStorageServiceHasRunningProcess() const { return storageService->HasRunningProcess(); }

bool Database::HasChangesNeedWriteToStorage() const { return storageService->HasChangesNeedWriteToStorage(); }

std::int64_t Database::NodeIdSeq() {
  const auto lock = LockLoaded();
  return nodeIdSeq;
}

void Database::SetNodeIdSeq(std::int64_t value) {
  const auto lock = Lock();
  nodeIdSeq = value;
}

void Database::IncreaseNodeIdSeq() {
  const auto lock = LockLoaded();
  // Checked before the increment, because signed overflow is undefined; on the throw the sequence
  // is unchanged.
  if (nodeIdSeq == std::numeric_limits<std::int64_t>::max()) throw OverflowError("No node id is left");
  ++nodeIdSeq;
  // The sequence is part of the root's document, which has to be written again.
  MarkChanged();
}

void Database::SetupDefault() {
  const auto lock = Lock();
  SGContainer::SetupDefault();
  nodeIdSeq = Core::SGConstant::kDefaultNodeIdSeq;
}

}  // namespace rq::Norvo::SaveGameSystem
