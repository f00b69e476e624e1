// The second prison's pack: Prison2.zip holds the pack folder under
// "Prison2/", folder entry first, as the game's unpacking needs.
#include <gtest/gtest.h>

#include <zip.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "assetdata/SkeletonCatalog.h"

namespace qb::assettest {
namespace {

// Opens the pack archive read-only and checks it against the pack folder in both directions: each
// entry after the first must match the file of the same name byte for byte, and the set of names
// met must equal the folder's listing. That set then shows whether the manifest's and the skeleton
// catalogue's Pack entries were archived too. A failed ASSERT returns from the test at once, so
// the archive is held by a unique_ptr whose deleter discards it without writing anything back.
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};

// A path that cannot be opened gives an empty vector, not an error, so the caller's comparison
// fails for an entry that holds data.
std::vector<unsigned char> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Pack, HoldsEveryPackFileUnderPrison2AfterItsFolderEntry) {
  int error = 0;
  std::unique_ptr<zip_t, ZipCloser> zip(zip_open(kPackZip.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  ASSERT_TRUE(zip) << "cannot open " << kPackZip << " (libzip error " << error << ")";
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  // More than one entry means the folder entry and at least one file.
  ASSERT_GT(count, 1);
  ASSERT_STREQ(zip_get_name(zip.get(), 0, 0), "Prison2/") << "the folder entry must come first";
  std::set<std::string> packed;
  for (zip_int64_t i = 1; i < count; ++i) {
    const std::string name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), 0);
    ASSERT_EQ(name.rfind("Prison2/", 0), 0u) << name;
    // "Prison2/" is 8 characters long, so "Prison2/a.png" becomes "a.png".
    const std::string file = name.substr(8);
    // Flat: a nested file would need a folder entry of its own before it.
    EXPECT_EQ(file.find('/'), std::string::npos) << name;
    packed.insert(file);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st), 0);
    std::vector<unsigned char> data(st.size);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0), zip_fclose);
    ASSERT_TRUE(entry) << name;
    ASSERT_EQ(zip_fread(entry.get(), data.data(), st.size), static_cast<zip_int64_t>(st.size)) << name;
    EXPECT_EQ(data, fileBytes(kPackDir / file)) << name << " differs from the pack folder";
  }
  EXPECT_EQ(packed, filesIn(kPackDir));
  for (const auto& p : manifest()) {
    if (p.set == assets::AssetSet::Pack) {
      EXPECT_TRUE(packed.count(p.name)) << p.name;
    }
  }
  for (const auto& s : assets::readSkeletonCatalog(kSourceDir / "skeletons.json")) {
    if (s.set != assets::AssetSet::Pack) continue;
    EXPECT_TRUE(packed.count(s.name + ".json")) << s.name;
    EXPECT_TRUE(packed.count(s.name + ".atlas")) << s.name;
  }
}

}  // namespace
}  // namespace qb::assettest
