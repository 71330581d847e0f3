/*
 * Turns the common block into one little-endian byte string and back, and moves that string to and
 * from disk. Saving works on a copy with its open-file flags cleared: ImageWriter walks the
 * members with ForEachMember, fills a block, a string pool and an array pool, and puts the header
 * in front. Loading checks the header and the total length, then ImageReader walks the members in
 * the same order through three Readers. Both walks number strings and arrays as they meet them, so
 * ImageWriter and ImageReader must change together. Inconsistent input ends in rt::Raise.
 */
#include "shared/CommonImage.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <type_traits>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/Paths.h"

namespace taxsuite {

namespace {

constexpr char kMagic[8] = {'T', 'S', 'C', 'B', 'I', 'M', 'G', '\x1A'};
// Eight magic bytes, two 16-bit fields and five 32-bit fields: 8 + 4 + 20 = 32.
constexpr std::size_t kHeaderSize = 32;
// Room an array takes in the block, a 4-byte number and 42 zeros, whatever the array holds; this
// keeps the offsets of later members fixed.
constexpr std::size_t kArrayRefSize = 46;

// These values are written into images, so renumbering them would make existing files fail the
// kind check in ImageReader::Array.
enum ElementKind : uint8_t { kInteger = 1, kCurrency = 2, kString = 3, kText = 4, kRecord = 5 };

// Maps an element type to the kind and width stored with its array. A type without a
// specialisation counts as a record and must offer Bytes() for the copying in both Array methods.
template <typename T>
struct ElementOf {
  static constexpr uint8_t kind = kRecord;
  static constexpr uint32_t width = sizeof(T);
};
template <>
struct ElementOf<int16_t> {
  static constexpr uint8_t kind = kInteger;
  static constexpr uint32_t width = 2;
};
template <>
struct ElementOf<rt::Currency> {
  static constexpr uint8_t kind = kCurrency;
  static constexpr uint32_t width = 8;
};
template <>
struct ElementOf<std::string> {
  static constexpr uint8_t kind = kString;
  // A string has no fixed width, which 0 marks; the reader then reckons with 4 bytes per element,
  // the size of a string number.
  static constexpr uint32_t width = 0;
};
template <std::size_t N>
struct ElementOf<rt::FixedText<N>> {
  static constexpr uint8_t kind = kText;
  static constexpr uint32_t width = N;
};

template <typename T>
struct IsArray : std::false_type {};
template <typename T>
struct IsArray<rt::DynArray<T>> : std::true_type {};

class Writer {
 public:
  void Put8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void Put16(uint16_t v) { PutLE(v, 2); }
  void Put32(uint32_t v) { PutLE(v, 4); }
  void Put64(uint64_t v) { PutLE(v, 8); }
  void PutBytes(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
  void PutZeros(std::size_t n) { out_.append(n, '\0'); }
  std::string& Out() { return out_; }
  std::size_t Size() const { return out_.size(); }

 private:
  // Shifts the bytes out lowest first, so the result does not depend on the host's byte order:
  // 5608 is 15E8h, and Put32 writes it as E8 15 00 00.
  void PutLE(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  std::string out_;
};

// Builds one image. Counts and pools are not reset, so a second Save needs a new object.
class ImageWriter {
 public:
  std::string Save(const SharedCommon& cb) {
    ForEachMember(cb, [&](const MemberLayout& layout, const auto& member) {
      // The bytes written so far must equal the member's offset. A member written too wide or too
      // narrow shows up at the next one instead of shifting the rest of the block unnoticed.
      if (block_.Size() != static_cast<std::size_t>(layout.offset))
        throw std::logic_error("image layout drift");
      Member(member);
    });
    // The header comes last because its counts and pool sizes are known only after the walk.
    Writer header;
    header.PutBytes(kMagic, sizeof kMagic);
    header.Put16(kCommonImageVersion);
    header.Put16(kHeaderSize);
    header.Put32(kCommonBlockSize);
    header.Put32(stringCount_);
    header.Put32(static_cast<uint32_t>(strings_.Size()));
    header.Put32(arrayCount_);
    header.Put32(static_cast<uint32_t>(arrays_.Size()));
    return header.Out() + block_.Out() + strings_.Out() + arrays_.Out();
  }

 private:
  // Returns the number before counting up, so the first string is 0. Equal strings are stored
  // again, not shared, because the reader expects the next unused number at each reference.
  uint32_t AddString(const std::string& s) {
    strings_.Put32(static_cast<uint32_t>(s.size()));
    strings_.PutBytes(s.data(), s.size());
    return stringCount_++;
  }

  template <typename M>
  void Member(const M& m) {
    if constexpr (std::is_same_v<M, int16_t>) {
      block_.Put16(static_cast<uint16_t>(m));
    } else if constexpr (std::is_same_v<M, rt::Currency>) {
      block_.Put64(static_cast<uint64_t>(m.Raw()));
    } else if constexpr (std::is_same_v<M, std::string>) {
      block_.Put32(AddString(m));
    } else if constexpr (IsArray<M>::value) {
      block_.Put32(m.IsDimensioned() ? Array(m) : 0);
      block_.PutZeros(kArrayRefSize - 4);
    } else if constexpr (requires { m.bytes; }) {
      block_.PutBytes(m.bytes.data(), m.bytes.size());
    } else {
      block_.PutBytes(m.Data(), m.Size());
    }
  }

  // Counting up first makes the first array number 1 and keeps 0 for an array without dimensions.
  // Strings inside the array go to the shared string pool at this moment, so their numbers
  // continue from what came before: after two string members, an array of three strings gets 2, 3
  // and 4.
  template <typename T>
  uint32_t Array(const rt::DynArray<T>& a) {
    uint32_t number = ++arrayCount_;
    arrays_.Put8(ElementOf<T>::kind);
    arrays_.Put8(static_cast<uint8_t>(a.Dimensions()));
    arrays_.Put32(ElementOf<T>::width);
    for (const rt::Bounds& b : a.AllBounds()) {
      arrays_.Put32(static_cast<uint32_t>(b.lower));
      arrays_.Put32(static_cast<uint32_t>(b.upper));
    }
    arrays_.Put32(static_cast<uint32_t>(a.Count()));
    for (const T& e : a.Elements()) {
      if constexpr (std::is_same_v<T, int16_t>) {
        arrays_.Put16(static_cast<uint16_t>(e));
      } else if constexpr (std::is_same_v<T, rt::Currency>) {
        arrays_.Put64(static_cast<uint64_t>(e.Raw()));
      } else if constexpr (std::is_same_v<T, std::string>) {
        arrays_.Put32(AddString(e));
      } else if constexpr (ElementOf<T>::kind == kText) {
        arrays_.PutBytes(e.Data(), e.Size());
      } else {
        arrays_.PutBytes(e.Bytes().data(), e.Bytes().size());
      }
    }
    return number;
  }

  Writer block_, strings_, arrays_;
  uint32_t stringCount_ = 0;
  uint32_t arrayCount_ = 0;
};

// Reads one stretch of the image; every read is checked against the stretch's end.
class Reader {
 public:
  // `base` is where the stretch starts in the whole image, so errors can name an offset in the
  // file. Views are kept, not bytes, so the image and `source` must outlive the Reader.
  Reader(std::string_view bytes, std::size_t base, std::string_view source, std::string_view what)
      : bytes_(bytes), base_(base), source_(source), what_(what) {}

  // A failure 10 bytes into the string pool, which starts at 32 + 5608 = 5640, names byte 5650.
  [[noreturn]] void Fail(const std::string& message, int number = rt::kErrBadFileMode) const {
    rt::Raise(number, std::string(source_) + ": " + message + " (" + std::string(what_) + ", byte " +
                          std::to_string(base_ + pos_) + ")");
  }
  // Compares with what is left rather than adding n to pos_, so a huge n cannot wrap round. The
  // subtraction cannot go below zero, because pos_ moves only after a successful Need.
  void Need(uint64_t n) const {
    if (n > bytes_.size() - pos_) Fail("ends inside the " + std::string(what_));
  }
  uint64_t GetLE(int n) {
    Need(static_cast<uint64_t>(n));
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i)
      v = (v << 8) | static_cast<uint8_t>(bytes_[pos_ + static_cast<std::size_t>(i)]);
    pos_ += static_cast<std::size_t>(n);
    return v;
  }
  uint8_t Get8() { return static_cast<uint8_t>(GetLE(1)); }
  uint16_t Get16() { return static_cast<uint16_t>(GetLE(2)); }
  uint32_t Get32() { return static_cast<uint32_t>(GetLE(4)); }
  uint64_t Get64() { return GetLE(8); }
  std::string_view GetBytes(uint64_t n) {
    Need(n);
    std::string_view s = bytes_.substr(pos_, static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return s;
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  std::string_view bytes_;
  std::size_t base_;
  std::size_t pos_ = 0;
  std::string_view source_;
  std::string_view what_;
};

class ImageReader {
 public:
  ImageReader(std::string_view block, std::size_t blockBase, std::string_view strings, std::size_t stringBase,
              uint32_t stringCount, std::string_view arrays, std::size_t arrayBase, uint32_t arrayCount,
              std::string_view source)
      : block_(block, blockBase, source, "block"),
        strings_(strings, stringBase, source, "string pool"),
        arrays_(arrays, arrayBase, source, "array pool"),
        stringCount_(stringCount),
        arrayCount_(arrayCount) {}

  // The checks after the walk catch what it cannot see itself: entries the header counts but
  // nothing refers to, and pool bytes left over.
  void Load(SharedCommon& cb) {
    ForEachMember(cb, [&](const MemberLayout& layout, auto& member) {
      layout_ = &layout;
      Member(member);
    });
    if (stringsRead_ != stringCount_) {
      strings_.Fail("the header counts " + std::to_string(stringCount_) + " strings, the block refers to " +
                    std::to_string(stringsRead_));
    }
    if (arraysRead_ != arrayCount_) {
      arrays_.Fail("the header counts " + std::to_string(arrayCount_) + " arrays, the block refers to " +
                   std::to_string(arraysRead_));
    }
    if (!strings_.AtEnd()) strings_.Fail(std::to_string(strings_.Remaining()) + " bytes no string refers to");
    if (!arrays_.AtEnd()) arrays_.Fail(std::to_string(arrays_.Remaining()) + " bytes no array refers to");
  }

 private:
  std::string MemberName() const { return layout_->name.empty() ? "reserved" : std::string(layout_->name); }

  // Strings are numbered in the order the block meets them.
  std::string String(Reader& at) {
    // References count up from 0 across the block and the arrays alike: once three strings have
    // been read, this one must be 3. `at` is the section holding the reference, so the error
    // points there and not into the string pool.
    uint32_t ref = at.Get32();
    if (ref != stringsRead_) {
      at.Fail(MemberName() + ": string " + std::to_string(ref) + " where string " +
              std::to_string(stringsRead_) + " belongs");
    }
    if (stringsRead_ >= stringCount_) at.Fail(MemberName() + ": more strings than the header counts");
    ++stringsRead_;
    uint32_t len = strings_.Get32();
    return std::string(strings_.GetBytes(len));
  }

  // Mirror of ImageWriter::Member. Each branch must consume exactly the bytes written there, or
  // the members after it are read from the wrong place.
  template <typename M>
  void Member(M& m) {
    if constexpr (std::is_same_v<M, int16_t>) {
      m = static_cast<int16_t>(block_.Get16());
    } else if constexpr (std::is_same_v<M, rt::Currency>) {
      m = rt::Currency::FromRaw(static_cast<int64_t>(block_.Get64()));
    } else if constexpr (std::is_same_v<M, std::string>) {
      m = String(block_);
    } else if constexpr (IsArray<M>::value) {
      uint32_t ref = block_.Get32();
      std::string_view rest = block_.GetBytes(kArrayRefSize - 4);
      if (rest.find_first_not_of('\0') != std::string_view::npos)
        block_.Fail(MemberName() + ": array reference");
      if (ref == 0) return;
      if (ref != arraysRead_ + 1) {
        block_.Fail(MemberName() + ": array " + std::to_string(ref) + " where array " +
                    std::to_string(arraysRead_ + 1) + " belongs");
      }
      if (arraysRead_ >= arrayCount_) block_.Fail(MemberName() + ": more arrays than the header counts");
      ++arraysRead_;
      Array(m);
    } else if constexpr (requires { m.bytes; }) {
      std::string_view b = block_.GetBytes(m.bytes.size());
      std::memcpy(m.bytes.data(), b.data(), b.size());
    } else {
      std::string_view b = block_.GetBytes(m.Size());
      std::memcpy(m.Data(), b.data(), b.size());
    }
  }

  // Checks the entry's whole description before Dim, so a bad entry causes no allocation for its
  // elements.
  template <typename T>
  void Array(rt::DynArray<T>& a) {
    const std::string name = MemberName();
    uint8_t kind = arrays_.Get8();
    uint8_t dims = arrays_.Get8();
    uint32_t width = arrays_.Get32();
    // The kind alone would not tell two record types apart; the width does, for example 148
    // against 20.
    if (kind != ElementOf<T>::kind || width != ElementOf<T>::width) {
      arrays_.Fail(name + ": elements of kind " + std::to_string(kind) + " and width " +
                   std::to_string(width) + ", the member holds kind " + std::to_string(ElementOf<T>::kind) +
                   " and width " + std::to_string(ElementOf<T>::width));
    }
    if (dims < 1 || dims > rt::DynArray<T>::kMaxDims)
      arrays_.Fail(name + ": " + std::to_string(dims) + " dimensions");
    std::vector<rt::Bounds> bounds;
    uint64_t count = 1;
    for (int d = 0; d < dims; ++d) {
      auto lo = static_cast<int32_t>(arrays_.Get32());
      auto hi = static_cast<int32_t>(arrays_.Get32());
      if (hi < lo)
        arrays_.Fail(name + ": upper bound " + std::to_string(hi) + " below " + std::to_string(lo));
      // Widened to 64 bits first, because hi - lo + 1 can exceed 32 bits. Bounds 0 to 10 and 1 to
      // 3 give 11 * 3 = 33. The limit is tested after each factor, before a further dimension
      // multiplies the product.
      count *= static_cast<uint64_t>(static_cast<int64_t>(hi) - lo + 1);
      if (count > rt::DynArray<T>::kMaxElements) arrays_.Fail(name + ": too many elements");
      bounds.push_back({lo, hi});
    }
    uint32_t stored = arrays_.Get32();
    if (stored != count) {
      arrays_.Fail(name + ": " + std::to_string(stored) + " elements, the bounds give " +
                   std::to_string(count));
    }
    // Room for the elements before anything is allocated (a string takes at least its number).
    arrays_.Need(count * (width == 0 ? 4 : width));
    a.Dim(bounds);
    for (T& e : a.Elements()) {
      if constexpr (std::is_same_v<T, int16_t>) {
        e = static_cast<int16_t>(arrays_.Get16());
      } else if constexpr (std::is_same_v<T, rt::Currency>) {
        e = rt::Currency::FromRaw(static_cast<int64_t>(arrays_.Get64()));
      } else if constexpr (std::is_same_v<T, std::string>) {
        e = String(arrays_);
      } else if constexpr (ElementOf<T>::kind == kText) {
        std::string_view b = arrays_.GetBytes(width);
        std::memcpy(e.Data(), b.data(), b.size());
      } else {
        std::string_view b = arrays_.GetBytes(width);
        std::memcpy(e.Bytes().data(), b.data(), b.size());
      }
    }
  }

  Reader block_, strings_, arrays_;
  uint32_t stringCount_, arrayCount_;
  uint32_t stringsRead_ = 0, arraysRead_ = 0;
  const MemberLayout* layout_ = nullptr;
};

}  // namespace

void ClearOpenFileFlags(SharedCommon& cb) {
  for (DataFileEntry& e : cb.DataFileTable.Elements()) {
    e.SetOpenFlag(0);
    e.SetFieldedFlag(0);
  }
  for (PrintChannelRecord& c : cb.PrintChannelTable.Elements()) c.SetOpenFlag(0);
  for (PrintCtlRecord& p : cb.PrintCtl.Elements()) {
    for (int k = 1; k <= PrintCtlRecord::kOutputChannels; ++k) p.SetOutputOpenFlag(k, 0);
  }
}

std::string SaveCommonImage(const SharedCommon& cb) {
  // The flags are cleared in a copy, so the caller's own files stay marked open after a save.
  auto copy = std::make_unique<SharedCommon>(cb);
  ClearOpenFileFlags(*copy);
  return ImageWriter().Save(*copy);
}

std::unique_ptr<SharedCommon> LoadCommonImage(std::string_view bytes, std::string_view source) {
  Reader header(bytes, 0, source, "header");
  // Tested before the fields are read, so a short image gets its own error number instead of the
  // default that Reader::Need would raise.
  if (bytes.size() < kHeaderSize) header.Fail("shorter than an image header", rt::kErrInputPastEnd);
  if (bytes.substr(0, sizeof kMagic) != std::string_view(kMagic, sizeof kMagic)) {
    header.Fail("not a common-block image");
  }
  header.GetBytes(sizeof kMagic);
  uint16_t version = header.Get16();
  if (version != kCommonImageVersion)
    header.Fail("image version " + std::to_string(version) + " is not supported");
  if (header.Get16() != kHeaderSize) header.Fail("header size");
  uint32_t blockSize = header.Get32();
  if (blockSize != kCommonBlockSize)
    header.Fail("block of " + std::to_string(blockSize) + " bytes, not 5608");
  uint32_t stringCount = header.Get32();
  uint64_t stringBytes = header.Get32();
  uint32_t arrayCount = header.Get32();
  uint64_t arrayBytes = header.Get32();
  // Summed in 64 bits so that large pool sizes cannot wrap. With pools of 100 and 60 bytes the
  // total is 32 + 5608 + 100 + 60 = 5800, and the image must be exactly that long.
  uint64_t total = kHeaderSize + uint64_t{kCommonBlockSize} + stringBytes + arrayBytes;
  if (bytes.size() < total) {
    header.Fail(std::to_string(bytes.size()) + " bytes, the header gives " + std::to_string(total),
                rt::kErrInputPastEnd);
  }
  if (bytes.size() > total) {
    header.Fail(std::to_string(bytes.size() - total) + " bytes beyond the " + std::to_string(total) +
                " the header gives");
  }
  // The length check above puts the sections inside `bytes`, so the substr calls stay in range; an
  // empty array pool starts at the very end, which substr allows.
  std::size_t blockBase = kHeaderSize;
  std::size_t stringBase = blockBase + kCommonBlockSize;
  std::size_t arrayBase = stringBase + static_cast<std::size_t>(stringBytes);
  auto cb = std::make_unique<SharedCommon>();
  ImageReader(bytes.substr(blockBase, kCommonBlockSize), blockBase,
              bytes.substr(stringBase, static_cast<std::size_t>(stringBytes)), stringBase, stringCount,
              bytes.substr(arrayBase), arrayBase, arrayCount, source)
      .Load(*cb);
  // An image made elsewhere may claim open files; none is open in a fresh run.
  ClearOpenFileFlags(*cb);
  return cb;
}

void SaveCommonImageFile(const SharedCommon& cb, const std::filesystem::path& path) {
  std::string bytes = SaveCommonImage(cb);
  // Written beside the target and renamed over it, so a failed save never leaves half an image.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f)
      rt::Raise(rt::ErrorNumberOfErrno(errno, rt::kErrPathNotFound),
                path.string() + ": cannot write the image");
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only now; the stream is
    // therefore tested after the close.
    f.close();
    if (!f) {
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      rt::Raise(rt::kErrDiskFull, path.string() + ": cannot write the image");
    }
  }
  std::error_code ec;
  // Replaces an existing target. A failure comes back in ec and becomes a run-time error once the
  // temporary file is removed.
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    rt::Raise(rt::kErrPermissionDenied, path.string() + ": cannot write the image");
  }
}

void LoadCommonImageFile(SharedCommon& cb, const std::filesystem::path& path) {
  // `bytes` has to live through the call below, because the Readers look into it; the loaded block
  // holds copies.
  const std::string bytes = rt::ReadUserFile(path, "image");
  std::unique_ptr<SharedCommon> fresh = LoadCommonImage(bytes, path.string());
  cb = std::move(*fresh);
}

}  // namespace taxsuite
