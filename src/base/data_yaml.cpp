/*
 * Turns YAML text into `Data` and back. While yaml-cpp reads the first document, it calls the
 * `On...` methods. Containers wait on the stack `open` until their end event, and each finished
 * value passes through `Add`, which hands it to the innermost open container or makes it the root.
 * Writing walks the tree recursively with `Emit`.
 */
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "base/data.h"
#include "base/errors.h"

namespace rq {

/// Builds `Data` straight from the parser's events, which is several times faster than going through `YAML::Node`.
class DataParser final : public YAML::EventHandler {
 public:
  // All values share this one copy of the file name. The parameter has been moved from by the time
  // the body runs, hence `this->file`. The root gets the name now because an empty text causes no
  // events and leaves this null as the result.
  explicit DataParser(std::string file) : file(std::make_shared<const std::string>(std::move(file))) {
    root.file = this->file;
  }

  // Good for one call, as the root is moved out. A `DataError` thrown by a handler is not a
  // `YAML::Exception` and passes straight through.
  Data Parse(const std::string& yaml) {
    std::istringstream input(yaml);
    try {
      YAML::Parser(input).HandleNextDocument(*this);
    } catch (const YAML::Exception& error) {
      Make(Data::Kind::Null, error.mark).Fail(error.msg);
    }
    return std::move(root);
  }

 private:
  /// A list or a map whose end has not come yet.
  struct Open {
    Data container;
    YAML::anchor_t anchor;
    // Set between a map's key event and its value event; empty when the next event is a key.
    std::optional<Data> key;
  };

  static constexpr size_t kMaxDepth = 100;
  static constexpr size_t kMaxValues = 1'000'000;  // Aliases of aliases grow exponentially.

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Data::Kind::Null, mark), anchor); }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  // Anchors are recorded once their value is complete, so one that is still open is not found
  // here. `values` adds up what aliases copy, and is checked before the copy is added: a list of
  // nine scalars counts as 10, so nine aliases to it add 90.
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const auto found = anchors.find(anchor);
    if (found == anchors.end()) Make(Data::Kind::Null, mark).Fail("an alias inside its own anchor");
    values += Size(found->second);
    if (values > kMaxValues) Make(Data::Kind::Null, mark).Fail("aliases repeat too much");
    Add(found->second, YAML::NullAnchor);
  }

  // The tag is ignored, so a quoted "5" and a plain 5 become the same scalar, and `Integer` reads
  // both.
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Data value = Make(Data::Kind::Scalar, mark);
    value.text = text;
    Add(std::move(value), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Begin(Make(Data::Kind::List, mark), anchor);
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Begin(Make(Data::Kind::Map, mark), anchor);
  }

  static size_t Size(const Data& data) {
    size_t size = 1;
    for (const Data& child : data.children) size += Size(child);
    return size;
  }

  Data Make(Data::Kind kind, const YAML::Mark& mark) const {
    Data data;
    data.kind = kind;
    data.file = file;
    // yaml-cpp counts lines from 0.
    data.line = mark.line + 1;
    return data;
  }

  void Begin(Data container, YAML::anchor_t anchor) {
    // The hundredth open container is still accepted; one more fails at its own line.
    if (open.size() == kMaxDepth) container.Fail("nested too deeply");
    open.push_back({std::move(container), anchor});
  }

  void Close() {
    Open closed = std::move(open.back());
    // The container must leave the stack before `Add`, which takes the top of the stack for the
    // parent.
    open.pop_back();
    Add(std::move(closed.container), closed.anchor);
  }

  void Add(Data value, YAML::anchor_t anchor) {
    // Recorded before the value gets a key, so that a copy made by an alias carries none from the
    // original's place.
    if (anchor != YAML::NullAnchor) anchors[anchor] = value;
    if (open.empty()) {
      root = std::move(value);
      return;
    }
    Open& parent = open.back();
    if (parent.container.Is(Data::Kind::Map)) {
      if (!parent.key) {
        parent.key = std::move(value);
        return;
      }
      // `Text` throws if the key is a list, a map or null. The value takes the key's line, so
      // errors point to the key even when the value starts further down.
      value.key = parent.key->Text();
      value.line = parent.key->line;
      parent.key.reset();
      if (parent.container.Find(value.key)) value.Fail("written twice");
    }
    parent.container.children.push_back(std::move(value));
  }

  std::shared_ptr<const std::string> file;
  std::vector<Open> open;
  std::map<YAML::anchor_t, Data> anchors;
  size_t values = 0;
  Data root;
};

namespace {

void Emit(const Data& data, YAML::Emitter& out) {
  if (data.Is(Data::Kind::Map)) {
    out << YAML::BeginMap;
    for (const Data& entry : data.Entries()) Emit(entry, out << YAML::Key << entry.Key() << YAML::Value);
    out << YAML::EndMap;
  } else if (data.Is(Data::Kind::List)) {
    // The first item alone decides the style: [1, 2] goes on one line, a list of maps becomes a
    // block.
    if (data.Items().empty() || data.Items().front().Is(Data::Kind::Scalar)) out << YAML::Flow;
    out << YAML::BeginSeq;
    for (const Data& item : data.Items()) Emit(item, out);
    out << YAML::EndSeq;
  } else if (data.Is(Data::Kind::Null)) {
    out << YAML::Null;
  } else {
    // A `Link` also gets here, and `Text` throws for it.
    out << data.Text();
  }
}

}  // namespace

Data Data::Parse(const std::string& yaml, std::string file) { return DataParser(std::move(file)).Parse(yaml); }

Data Data::Load(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  // Some systems let a directory be opened as a stream, so that is tested separately.
  if (!input || std::filesystem::is_directory(file)) throw IoError(fmt::format("Cannot read {}", file.string()));
  return Parse({std::istreambuf_iterator<char>(input), {}}, file.string());
}

std::string Data::ToYaml() const {
  YAML::Emitter out;
  Emit(*this, out);
  return std::string(out.c_str()) + '\n';
}

}  // namespace rq
