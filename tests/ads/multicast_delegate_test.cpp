#include "ads/multicast_delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Delegate = ads::MulticastDelegate<bool(const std::string&)>;

TEST(MulticastDelegate, RaisesEveryHandlerInOrderUntilRemoved) {
  Delegate delegate;
  std::vector<std::string> heard;
  delegate.invoke("nobody listens");
  auto first = delegate.add([&heard](const std::string& s) {
    heard.push_back("first " + s);
    return true;
  });
  delegate.add([&heard](const std::string& s) {
    heard.push_back("second " + s);
    return false;
  });
  delegate.invoke("a");
  delegate.remove(first);
  delegate.remove(first);
  delegate.invoke("b");
  EXPECT_EQ(heard, (std::vector<std::string>{"first a", "second a", "second b"}));
  EXPECT_EQ(delegate.size(), 1u);
}

// A component disabled by a handler of the same raise is still called this time, as the list
// was taken when the raise began.
TEST(MulticastDelegate, ChangesDuringARaiseCountFromTheNext) {
  ads::MulticastDelegate<void()> delegate;
  int calls = 0;
  ads::MulticastDelegate<void()>::Handle second = 0;
  delegate.add([&] {
    delegate.remove(second);
    delegate.add([&calls] { calls += 100; });
  });
  second = delegate.add([&calls] { ++calls; });
  delegate.invoke();
  EXPECT_EQ(calls, 1);
  delegate.invoke();
  EXPECT_EQ(calls, 101);
}

}  // namespace
