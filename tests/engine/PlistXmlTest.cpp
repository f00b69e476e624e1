/*
 * Checks the property list parser and writer, mostly on text in memory and at the end through
 * FileUtils. One sample list covers the element kinds, and trees built in code are written and
 * parsed again to show that nothing is lost. Damaged input of any tested sort must give a None
 * value as a whole, not a partly filled tree. The last test also checks how damaged and missing
 * files are logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/services/AssetLog.h"
#include "engine/services/FileUtils.h"
#include "engine/services/PlistXml.h"

using engine::PlistValue;
using engine::parsePlistXml;
using engine::writePlistXml;
using namespace std::string_literals;

namespace {

// A raw string, so quotes and line breaks reach the parser as written. The spaces around 120,
// around AAEC and in " spaced " are deliberate, since the tests check which are trimmed.
constexpr const char* kLanguage = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>Play</key>
  <dict>
    <key>1</key><string>Play</string>
    <key>2</key><string>Jouer &amp; gagner</string>
    <key>3</key><string><![CDATA[<b>Spielen</b>]]></string>
  </dict>
  <key>maxParticles</key><integer> 120 </integer>
  <key>angle</key><real>-90.5</real>
  <key>scale</key><real>2</real>
  <key>enabled</key><true/>
  <key>hidden</key><false />
  <key>stamp</key><date>2024-01-02T03:04:05Z</date>
  <key>blob</key><data>
    AAEC
  </data>
  <key>frames</key>
  <array>
    <string>a.png</string>
    <dict><key>delay</key><real>0.1</real></dict>
    <array/>
    <string> spaced </string>
    <string></string>
  </array>
</dict>
</plist>
)";

}  // namespace

TEST(PlistXml, ReadsEveryKindIncludingNestedDictsAndArrays) {
  const PlistValue root = parsePlistXml(kLanguage);
  ASSERT_TRUE(root.isDict());
  EXPECT_EQ(root["Play"]["1"].asString(), "Play");
  EXPECT_EQ(root["Play"]["2"].asString(), "Jouer & gagner");
  // Markup inside CDATA is plain text, so the tags stay in the string.
  EXPECT_EQ(root["Play"]["3"].asString(), "<b>Spielen</b>");
  EXPECT_TRUE(root["maxParticles"].isInteger());
  EXPECT_EQ(root["maxParticles"].asInteger(), 120);
  // Written as 2 without a decimal point, but the element decides the kind, so it stays a real.
  EXPECT_TRUE(root["scale"].isReal());
  EXPECT_DOUBLE_EQ(root["angle"].asReal(), -90.5);
  EXPECT_EQ(root["enabled"], PlistValue(true));
  EXPECT_EQ(root["hidden"], PlistValue(false));
  // Dates and data are kept as strings. The data text is trimmed but not decoded from base64.
  EXPECT_EQ(root["stamp"].asString(), "2024-01-02T03:04:05Z");
  EXPECT_EQ(root["blob"].asString(), "AAEC");
  const PlistValue& frames = root["frames"];
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(frames[0].asString(), "a.png");
  EXPECT_DOUBLE_EQ(frames[1]["delay"].asReal(), 0.1);
  EXPECT_TRUE(frames[2].isArray());
  // Strings keep their outer spaces, unlike numbers and data.
  EXPECT_EQ(frames[3].asString(), " spaced ");
  EXPECT_TRUE(frames[4].isString());
  // Looking up an absent key gives None instead of failing.
  EXPECT_TRUE(root["absent"].isNone());
}

TEST(PlistXml, RoundTripsThroughTheWriter) {
  PlistValue::Dict inner{{"n", PlistValue(-7)}, {"empty", PlistValue(PlistValue::Dict{})}};
  // Covers what a writer loses easily: characters that need escaping, empty containers and
  // strings, leading and double spaces, and text beyond ASCII.
  PlistValue::Array list{PlistValue("x < y & \"z\""), PlistValue(0.1), PlistValue(true), PlistValue(inner),
                         PlistValue(PlistValue::Array{}), PlistValue("  two  spaces  "), PlistValue(""),
                         PlistValue("Üñíçødé 日本語")};
  // The big integer is 2^53 + 1, which a double cannot hold, so it fails if integers pass through
  // one. The tiny real is the smallest positive double, and a third needs up to 17 significant
  // digits to come back exactly. One key contains a line break.
  const PlistValue tree(PlistValue::Dict{
      {"list", PlistValue(list)},
      {"big", PlistValue(std::int64_t{9'007'199'254'740'993})},
      {"tiny", PlistValue(5e-324)},
      {"third", PlistValue(1.0 / 3.0)},
      {"off", PlistValue(false)},
      {"line\nkey", PlistValue("multi\nline")},
  });
  EXPECT_EQ(parsePlistXml(writePlistXml(tree)), tree);
}

TEST(PlistXml, SpecialRealsSurvive) {
  const PlistValue tree(PlistValue::Array{PlistValue(std::numeric_limits<double>::infinity()),
                                          PlistValue(-std::numeric_limits<double>::infinity())});
  EXPECT_EQ(parsePlistXml(writePlistXml(tree)), tree);
  // Tested apart from the infinities, because NaN is not equal to itself and a tree comparison
  // would fail.
  const PlistValue nan = parsePlistXml("<plist><real>nan</real></plist>");
  EXPECT_TRUE(nan.isReal());
  EXPECT_TRUE(std::isnan(nan.asReal()));
}

TEST(PlistXml, NoneValuesAreLeftOutWhenWriting) {
  // A None value has no element of its own, so the writer drops the key together with the value;
  // an empty key would make the list unreadable.
  const PlistValue tree(PlistValue::Dict{{"gone", PlistValue()}, {"kept", PlistValue(1)}});
  EXPECT_EQ(parsePlistXml(writePlistXml(tree)), PlistValue(PlistValue::Dict{{"kept", PlistValue(1)}}));
  // A None root leaves nothing to write, and the result parses as None again.
  EXPECT_TRUE(parsePlistXml(writePlistXml(PlistValue())).isNone());
}

TEST(PlistXml, ToleratesAMissingWrapperAndKeepsTheLastOfARepeatedKey) {
  EXPECT_EQ(parsePlistXml("<array><integer>3</integer></array>"), PlistValue(PlistValue::Array{PlistValue(3)}));
  // The later value replaces the earlier one, so k is 2 and the dict has one entry.
  EXPECT_EQ(parsePlistXml("<plist><dict><key>k</key><integer>1</integer><key>k</key><integer>2</integer></dict></plist>"),
            PlistValue(PlistValue::Dict{{"k", PlistValue(2)}}));
  EXPECT_EQ(parsePlistXml("<plist><integer>+5</integer></plist>"), PlistValue(5));
}

class PlistXmlDamaged : public testing::TestWithParam<std::string> {};

// The input is also streamed into the message, so a failure shows which text was accepted.
TEST_P(PlistXmlDamaged, GivesANoneTree) { EXPECT_TRUE(parsePlistXml(GetParam()).isNone()) << GetParam(); }

// The entry with \0 needs the s suffix: a plain literal would be cut at the NUL and would test
// only truncation. Bad numbers are refused as a whole, so 12abc does not become 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlistXmlDamaged,
    testing::Values(std::string(), "not xml at all", "<plist><dict><key>a</key><string>b</string>",  // truncated
                    "<plist><dict><key>a</key></dict></plist>",                                       // key, no value
                    "<plist><dict><string>a</string><string>b</string></dict></plist>",               // no key
                    "<plist><dict><key>a</key><widget/></dict></plist>",                              // unknown element
                    "<plist><integer>12abc</integer></plist>", "<plist><integer></integer></plist>",
                    "<plist><integer>99999999999999999999</integer></plist>",  // overflows 64 bits
                    "<plist><real>1.5.2</real></plist>", "<plist><true>yes</true></plist>",
                    "<plist><string>a<b/></string></plist>",             // element inside a string
                    "<plist><string>a</string><string>b</string></plist>",  // two roots
                    "<plist></plist>", "<plist><string>a\0b</string></plist>"s,
                    std::string(300, '\0')));

TEST(PlistXml, NestingDeeperThanTheLimitIsDamage) {
  // Builds depth arrays, each inside the one before, so the XML is well formed and only its
  // nesting can be the reason for refusal.
  auto nested = [](int depth) {
    std::string xml = "<plist>";
    for (int i = 0; i < depth; ++i) xml += "<array>";
    for (int i = 0; i < depth; ++i) xml += "</array>";
    return xml + "</plist>";
  };
  EXPECT_TRUE(parsePlistXml(nested(engine::kMaxPlistDepth)).isArray());
  EXPECT_TRUE(parsePlistXml(nested(engine::kMaxPlistDepth + 2)).isNone());
  // Deep enough to exhaust the stack of a recursive parser that did not stop at a limit.
  EXPECT_TRUE(parsePlistXml(nested(100000)).isNone());
}

TEST(PlistFiles, ReadAndWriteThroughFileUtils) {
  testsupport::TempDir dir;
  engine::AssetLog log(false);
  engine::FileUtils files(log);
  files.setSearchPaths({dir.path().string()});
  files.setWritablePath(dir.path().string());
  testsupport::writeFile(dir / "Language.plist", kLanguage);
  // The first 300 characters end before the closing tags.
  testsupport::writeFile(dir / "broken.plist", std::string(kLanguage).substr(0, 300));

  const PlistValue language = files.readPlist("Language.plist");
  EXPECT_EQ(language["Play"]["1"].asString(), "Play");
  // Written to the writable path, then read through the search path; both are the same folder
  // here, so the copy is found by its plain name.
  ASSERT_TRUE(files.writePlist(language, "copy.plist"));
  EXPECT_EQ(files.readPlist("copy.plist"), language);

  EXPECT_TRUE(files.readPlist("broken.plist").isNone());
  // Both failures read as None, but the log tells them apart: a damaged file is an error, an
  // absent one is reported missing.
  EXPECT_TRUE(log.contains(engine::AssetLog::Level::Error, "broken.plist"));
  EXPECT_TRUE(files.readPlist("missing.plist").isNone());
  EXPECT_TRUE(log.wasReportedMissing("missing.plist"));
}
