// SPDX-License-Identifier: GPL-3.0-or-later
// The request lines another start sends to the running instance: any bytes
// a path may hold go through whole, a line that is no request is refused,
// and many arguments are split into lines no longer than the longest one.
#include "common/InstanceRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zvk {
namespace {

using namespace std::string_literals;

TEST(InstanceRequests, ArgumentsGoThroughWhole) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"/home/u/logs/0521.LOG"},
      {"/a b/c\nd.LOG", "/tab\there", "/cr\rlf\r\n"},
      {"/\x92\xca\x90\x4d\x82\x50.LOG"},  // CP932 bytes, no UTF-8
      {"/\xff\x80\x01", "%41", "%", "/%zz", "/plus+and=eq", "/"},
      {"relative/../x", "~user", "-"},
  };
  for (const auto& arguments : cases) {
    const InstanceRequest request{"open", arguments};
    const std::string line = RequestLine(request);
    // Nothing in the line ends it or divides an argument in two.
    EXPECT_EQ(line.find_first_of("\r\n\0"s), std::string::npos) << line;
    EXPECT_EQ(static_cast<std::size_t>(std::count(line.begin(), line.end(), ' ')),
              arguments.size());
    EXPECT_EQ(ParseRequestLine(line), std::optional<InstanceRequest>(request)) << line;
  }
  EXPECT_EQ(RequestLine({"open", {"/a b", "\xe9"}}), "open /a%20b %E9");
  EXPECT_EQ(ParseRequestLine("open /%e9%4A"), std::optional<InstanceRequest>({"open", {"/\xe9J"}}));
}

TEST(InstanceRequests, LinesThatAreNoRequestAreRefused) {
  const std::string too_long = "open /" + std::string(instance_request::kLongestRequest, 'a');
  for (const std::string& line :
       {""s, " show"s, "sh0w"s, "sh-ow"s, "show "s, "open  /a"s, "open /a "s, "open /a%"s,
        "open /a%4"s, "open /a%4G"s, "open /a%00b"s, "open /a\tb"s, "open /a\rb"s, "open /\xe9"s,
        "open a\0b"s, "\xe3\x81\x82"s, too_long}) {
    EXPECT_EQ(ParseRequestLine(line), std::nullopt) << line;
  }
  EXPECT_EQ(ParseRequestLine("show"), std::optional<InstanceRequest>({"show", {}}));
}

TEST(InstanceRequests, ManyArgumentsGoInLinesOfTheLongestLengthAtMost) {
  const std::size_t longest = instance_request::kLongestRequest;
  // Each argument is 1000 bytes and 3000 once encoded.
  std::vector<std::string> arguments(100, std::string(1000, ' '));
  arguments[7] = "/the seventh";
  // One that no line can carry, and one that fills a line on its own.
  arguments[50] = std::string(longest / 3, '\n');
  arguments[60] = std::string(longest - 5, 'x');
  std::vector<std::size_t> left_out;
  const std::vector<std::string> lines = RequestLines("open", arguments, left_out);
  EXPECT_EQ(left_out, std::vector<std::size_t>{50});
  std::vector<std::string> carried;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), longest);
    const auto request = ParseRequestLine(line);
    ASSERT_TRUE(request) << line.substr(0, 40);
    EXPECT_EQ(request->word, "open");
    EXPECT_FALSE(request->arguments.empty());
    carried.insert(carried.end(), request->arguments.begin(), request->arguments.end());
  }
  arguments.erase(arguments.begin() + 50);
  EXPECT_EQ(carried, arguments);
  EXPECT_GT(lines.size(), 100u * 3000 / longest);

  left_out.clear();
  EXPECT_TRUE(RequestLines("open", {}, left_out).empty());
  EXPECT_TRUE(left_out.empty());
}

}  // namespace
}  // namespace zvk
