#include "ReturnBuilder.h"

#include "runtime/Settings.h"
#include "standins/STARTER.h"

namespace taxsuite::test {

namespace {

// The name errors of a test's return give, as the starter's give the return file's.
constexpr std::string_view kFileName = "TEST.RET";

}  // namespace

ReturnBuilder& ReturnBuilder::Lines(std::string_view lines) {
  text_ += lines;
  if (!text_.empty() && text_.back() != '\n') text_ += '\n';
  return *this;
}

ReturnBuilder& ReturnBuilder::Text(std::string_view ref, std::string_view text) {
  return Lines(std::string(ref) + " = \"" + std::string(text) + "\"");
}

ReturnBuilder& ReturnBuilder::Number(std::string_view ref, std::string_view value) {
  return Lines(std::string(ref) + " = " + std::string(value));
}

ReturnBuilder& ReturnBuilder::Number(std::string_view ref, int64_t value) {
  return Number(ref, std::to_string(value));
}

ReturnBuilder& ReturnBuilder::Dim(std::string_view member, int32_t lo, int32_t hi) {
  return Lines("dim " + std::string(member) + " " + std::to_string(lo) + " " + std::to_string(hi));
}

void ReturnBuilder::LoadInto(Machine& m) const {
  m.rt.Files().UseSettings(rt::Settings{});
  STARTER::DimensionArrays(m.cb);
  AddTo(m);
}

void ReturnBuilder::AddTo(Machine& m) const {
  if (text_.empty()) return;  // the starter takes a file that sets nothing for no return at all
  STARTER::WriteReturnFiles(m, STARTER::LoadReturnText(m.cb, text_, kFileName), kFileName);
}

void LoadReturn(Machine& m, std::string_view lines) {
  ReturnBuilder(lines).LoadInto(m);
}

void AddReturnLines(Machine& m, std::string_view lines) {
  ReturnBuilder(lines).AddTo(m);
}

}  // namespace taxsuite::test
