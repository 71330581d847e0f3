// FormatUsing over any mask and value: a text or error 5 or 6, never a crash.
#include <cstring>
#include <string_view>

#include "FuzzSupport.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/FormatUsing.h"
#include "runtime/NumberText.h"

using namespace taxsuite;

// Byte 0 picks the kind of value, bytes 1-8 are a double or a currency's raw count, the rest is the mask
// (for a text: the mask up to a NUL, then the text; for a read value: the value's text up to a NUL).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 9) return 0;
  std::string_view rest = fuzz::AsText(data + 9, size - 9);
  std::string_view before = rest.substr(0, rest.find('\0'));
  std::string_view after = before.size() < rest.size() ? rest.substr(before.size() + 1) : std::string_view{};
  int64_t raw = 0;
  double x = 0;
  std::memcpy(&raw, data + 1, sizeof raw);
  std::memcpy(&x, data + 1, sizeof x);
  try {
    switch (data[0] % 4) {
      case 0:
        rt::FormatUsing(rest, x);
        break;
      case 1:
        rt::FormatUsing(rest, rt::Currency::FromRaw(raw));
        break;
      case 2:
        rt::FormatUsing(before, after);
        break;
      default:
        rt::FormatUsing(after, rt::Val(before));
        break;
    }
  } catch (const rt::RuntimeError&) {
  }
  return 0;
}
