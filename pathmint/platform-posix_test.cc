#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform.h"
#include "scratch_dir.h"

namespace {

// A symbolic link is judged by what it leads to, with or without a
// separator after it: /tmp, for one, is a link on some systems. The name
// builder tests its directories with the separator appended, where the
// system follows a link whatever the call, so only a path without one
// shows whether the test itself follows links.
TEST(IsDirectory, IsTrueForADirectoryAndForALinkThatLeadsToOne) {
  const testsupport::ScratchDir scratch;
  const std::string dir = scratch.make_dir("dir");
  const std::string file = scratch.make_file("file");
  const std::string base = scratch.path() + "/";
  std::filesystem::create_directory_symlink("dir", base + "to_dir");
  std::filesystem::create_directory_symlink("to_dir", base + "to_link");
  std::filesystem::create_symlink("file", base + "to_file");
  std::filesystem::create_directory_symlink("gone", base + "dangling");
  const struct {
    std::string path;
    bool directory;
  } cases[] = {
      {dir, true},
      {dir + "/", true},
      {base + "to_dir", true},
      {base + "to_dir/", true},
      {base + "to_link", true},
      {file, false},
      {base + "to_file", false},
      {base + "dangling", false},
      {base + "missing", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_directory(c.path.c_str()), c.directory) << c.path;
}

// clearenv leaves `environ` null, as a fuzz target that empties its
// environment found: a lookup there finds nothing and reads nothing.
TEST(EnvLookup, FindsNothingInAnEnvironmentClearedToNull) {
  char** const saved = environ;
  environ = nullptr;
  const EnvValue found = env_lookup("TMP");
  environ = saved;
  EXPECT_EQ(found.text, nullptr);
  EXPECT_FALSE(found.unspellable);
}

}  // namespace
