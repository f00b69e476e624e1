// The hosts' --content-server and --pack-sha256 options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostlib/PackOptions.h"

namespace {

using sim::OptionTaken;

// One command line and the state it must leave behind. argv[0] is the program name, so the option
// sits at index 1. A refused or unknown option leaves the settings as they were: "default" and an
// empty digest.
struct Case {
  std::vector<const char*> argv;
  OptionTaken taken;
  std::string server;  // afterwards
  std::string sha;
};

TEST(ContentPackOptions, AcceptOnlyWebAddressesAndWholeDigests) {
  // notHex has the right length of 64 and fails only by its last character. Both strings must
  // outlive the cases, which keep pointers into them.
  const std::string digest(64, 'a');
  const std::string notHex = std::string(63, 'a') + "g";
  const Case cases[] = {
      {{"sim", "--content-server", "http://127.0.0.1:4000"}, OptionTaken::Yes, "http://127.0.0.1:4000", ""},
      {{"sim", "--content-server", "https://packs.example"}, OptionTaken::Yes, "https://packs.example", ""},
      {{"sim", "--content-server", "file:///etc"}, OptionTaken::Bad, "default", ""},
      {{"sim", "--content-server", "127.0.0.1:4000"}, OptionTaken::Bad, "default", ""},
      {{"sim", "--content-server"}, OptionTaken::Bad, "default", ""},
      {{"sim", "--pack-sha256", digest.c_str()}, OptionTaken::Yes, "default", digest},
      {{"sim", "--pack-sha256", "abc"}, OptionTaken::Bad, "default", ""},
      {{"sim", "--pack-sha256", notHex.c_str()}, OptionTaken::Bad, "default", ""},
      {{"sim", "--level", "3"}, OptionTaken::No, "default", ""},
  };
  for (const Case& c : cases) {
    game::ContentPackSettings settings;
    settings.serverAddress = "default";
    int i = 1;
    std::string why;
    const OptionTaken taken = sim::parsePackOption(int(c.argv.size()), c.argv.data(), i, settings, why);
    EXPECT_EQ(taken, c.taken) << c.argv[1];
    EXPECT_EQ(settings.serverAddress, c.server) << c.argv[1];
    EXPECT_EQ(settings.expectedSha256, c.sha) << c.argv[1];
    // On Yes the index moves from 1 to 2, onto the option's value; otherwise it stays on the
    // option. A reason is given for Bad alone.
    EXPECT_EQ(i, taken == OptionTaken::Yes ? 2 : 1) << c.argv[1];
    EXPECT_EQ(why.empty(), taken != OptionTaken::Bad) << c.argv[1];
  }
}

}  // namespace
