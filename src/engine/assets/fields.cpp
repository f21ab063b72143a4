/*
 * Ticks off each entry of a map as its field is taken, so that a key nothing asked for can be
 * refused, and reaches methods by name through `Describe`.
 */
#include "engine/assets/fields.h"

#include <algorithm>

namespace rq {

Fields::Fields(const Data& data, const Linker& linker) : input(&data), linker(&linker), taken(data.Entries().size()) {}

const Data* Fields::Take(std::string_view name) {
  const Data* entry = input ? input->Find(name) : nullptr;
  // `Find` answers with a pointer into the entries, so its distance from the first is the index.
  if (entry) taken[entry - input->Entries().data()] = true;
  return entry;
}

void Fields::RefuseLeftovers() const {
  const auto leftover = std::find(taken.begin(), taken.end(), false);
  if (leftover != taken.end()) input->Entries()[leftover - taken.begin()].Fail("unknown field");
}

bool Fields::Call(Describable& target, std::string_view method, const std::vector<Data>* arguments) {
  // Having neither input nor output, it leaves plain fields untouched while `Describe` runs.
  Fields fields;
  fields.soughtMethod = method;
  fields.methodArguments = arguments;
  target.Describe(fields);
  return fields.methodFound;
}

}  // namespace rq
