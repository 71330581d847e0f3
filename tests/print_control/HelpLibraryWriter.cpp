/*
 * Builds in memory the bytes of a help library and, for a compressed one, of its code table. A
 * first pass counts which character follows which and ranks the followers of each character; the
 * text is then coded as places in those rankings, so a frequent follower gets a short code. The
 * library is header, slot directory, buckets and data in that order, and the size of what precedes
 * the data is summed before anything is written, because the bucket entries hold absolute offsets.
 */
#include "HelpLibraryWriter.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "print_control/HelpLibraryReader.h"

namespace taxsuite::test {

namespace {

void Word(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

// Symbols of each context, most frequent first, and the code of a symbol's place in that list.
struct Context {
  std::vector<uint8_t> symbols;
  int maxLength = 1;
  int escapeWidth = 1;
};

// Codes of lengths 1..M: 2^L - 1 values each (the all-ones value of a length leads on); then E bits.
int Capacity(int m) {
  // m = 1 gives 1, m = 2 gives 1 + 3 = 4, m = 3 gives 11.
  return (1 << (m + 1)) - 2 - m;
}

class BitWriter {
 public:
  void Put(int value, int n) {
    // New bits go above those still waiting, so the first code lands in the low bits of a byte.
    acc_ |= static_cast<uint32_t>(value) << count_;
    count_ += n;
    while (count_ >= 8) Flush8();
  }
  std::string Finish() {
    // The last byte is filled up with zero bits.
    if (count_ > 0) Flush8();
    return out_;
  }

 private:
  void Flush8() {
    out_ += static_cast<char>(acc_ & 0xFF);
    acc_ >>= 8;
    count_ = std::max(0, count_ - 8);
  }
  uint32_t acc_ = 0;
  int count_ = 0;
  std::string out_;
};

// With maxLength 2, place 5 writes the escapes 1 (one bit) and 3 (two bits), then 5 - 1 - 3 = 1 in
// escapeWidth bits. The symbol must be in the list.
void Encode(BitWriter& bits, const Context& c, uint8_t symbol) {
  const auto it = std::find(c.symbols.begin(), c.symbols.end(), symbol);
  int j = static_cast<int>(it - c.symbols.begin());
  int escape = 1;
  for (int length = 1; length <= c.maxLength; ++length) {
    if (j < escape) {
      bits.Put(j, length);
      return;
    }
    bits.Put(escape, length);
    j -= escape;
    escape = 2 * escape + 1;
  }
  bits.Put(j, c.escapeWidth);
}

}  // namespace

std::string HelpLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += (l + std::string(60, ' ')).substr(0, 60) + "\n";
  return out;
}

HelpLibraryFiles WriteHelpLibrary(const std::vector<HelpMemberText>& members,
                                  const HelpLibraryOptions& options) {
  HelpLibraryFiles files;
  std::array<Context, 128> contexts;
  if (!options.plain) {
    std::array<std::map<uint8_t, int>, 128> counts;
    for (const HelpMemberText& m : members) {
      for (std::size_t i = 1; i < m.text.size(); ++i) {
        const auto prev = static_cast<uint8_t>(m.text[i - 1]), c = static_cast<uint8_t>(m.text[i]);
        // The contexts are arrays of 128, indexed by the character itself.
        if (prev > 127 || c > 127) throw std::invalid_argument("compressed text holds codes 0 to 127 only");
        ++counts[prev][c];
      }
    }
    std::string pool;
    std::array<uint16_t, 128> offsets{};
    for (int p = 0; p < 128; ++p) {
      Context& c = contexts[static_cast<std::size_t>(p)];
      for (const auto& [sym, n] : counts[static_cast<std::size_t>(p)]) c.symbols.push_back(sym);
      // The map yields symbols in ascending order and the stable sort keeps that order among equal
      // counts.
      std::stable_sort(c.symbols.begin(), c.symbols.end(), [&](uint8_t a, uint8_t b) {
        return counts[static_cast<std::size_t>(p)][a] > counts[static_cast<std::size_t>(p)][b];
      });
      const int n = static_cast<int>(c.symbols.size());
      c.maxLength = 1;
      while (c.maxLength < options.maxCodeLength && Capacity(c.maxLength) < n) ++c.maxLength;
      // Zero or less when the codes reach all symbols; the width then stays 1. With 5 left over it
      // grows to 3, as 4 < 5 <= 8.
      const int rest = n - Capacity(c.maxLength);
      while (rest > (1 << c.escapeWidth)) ++c.escapeWidth;
      offsets[static_cast<std::size_t>(p)] = static_cast<uint16_t>(pool.size());
      pool += static_cast<char>(c.maxLength);
      pool += static_cast<char>(c.escapeWidth);
      for (uint8_t sym : c.symbols) pool += static_cast<char>(sym);
    }
    pool += std::string(static_cast<std::size_t>(options.poolPadding), '\0');
    Word(files.codeTable, static_cast<uint16_t>(pool.size()));
    for (uint16_t o : offsets) Word(files.codeTable, o);
    files.codeTable += pool;
  }

  // Buckets follow the directory; the base lies after them, so every slot value is negative.
  const std::size_t headerSize = 7 + 2 * std::size_t{options.slots};
  std::vector<std::vector<const HelpMemberText*>> buckets(options.slots);
  for (const HelpMemberText& m : members)
    buckets[HelpLibraryReader::HelpMemberHash(m.name) % options.slots].push_back(&m);
  std::size_t bucketBytes = 0;
  for (const auto& b : buckets) {
    // Name, its NUL and three offset bytes. This sum must match what the loop below writes, or the
    // offsets miss their data.
    for (const HelpMemberText* m : b) bucketBytes += m->name.size() + 4;
    bucketBytes += 1;
  }
  const std::size_t base = headerSize + bucketBytes;
  std::string directory, bucketArea, data;
  std::size_t dataAt = base;
  for (const auto& b : buckets) {
    // With "A.ftx" in the first of 2 slots, headerSize is 11, bucketBytes 9 + 1 + 1 = 11 and base
    // 22, so the slots hold -11 and -1.
    Word(directory, static_cast<uint16_t>(static_cast<int16_t>(headerSize + bucketArea.size() - base)));
    for (const HelpMemberText* m : b) {
      bucketArea += m->name + '\0';
      // Taken before the length word is added, so the offset points at that word.
      for (int i = 0; i < 3; ++i) bucketArea += static_cast<char>((dataAt + data.size()) >> (8 * i));
      Word(data, static_cast<uint16_t>(m->text.size()));
      if (options.plain || m->text.empty()) {
        data += m->text;
      } else {
        // The first character has none before it to choose a context, so it is stored as it is.
        data += m->text[0];
        BitWriter bits;
        for (std::size_t i = 1; i < m->text.size(); ++i)
          Encode(bits, contexts[static_cast<uint8_t>(m->text[i - 1])], static_cast<uint8_t>(m->text[i]));
        data += bits.Finish();
      }
    }
    bucketArea += '\0';
  }
  files.library += static_cast<char>(options.plain ? 1 : 0);
  Word(files.library, options.slots);
  Word(files.library, static_cast<uint16_t>(base & 0xFFFF));
  Word(files.library, static_cast<uint16_t>(base >> 16));
  files.library += directory + bucketArea + data;
  return files;
}

}  // namespace taxsuite::test
