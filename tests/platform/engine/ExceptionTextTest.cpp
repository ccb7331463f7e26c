/*
 * Checks how the exception being handled is turned into text: the bare type name, then a colon and
 * the message if there is one. TextOf reads the text inside its catch block, because only there is
 * an exception current.
 */
#include "platform/engine/ExceptionText.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ListEmpty : public std::logic_error {
public:
    ListEmpty() : std::logic_error("the list is empty") {}
};

template <class Throw>
std::string TextOf(Throw&& raise)
{
    try {
        raise();
    } catch (...) {
        return Engine::CurrentExceptionText();
    }
    // Reached only if the callable returns normally; the text matches no expected value.
    return "nothing thrown";
}

} // namespace

TEST(ExceptionText, ShortTypeNameThenMessageForEveryKindOfThrow)
{
    EXPECT_EQ(TextOf([] { throw ListEmpty(); }), "ListEmpty: the list is empty");
    EXPECT_EQ(TextOf([] { throw std::runtime_error("disk full"); }), "runtime_error: disk full");
    // An empty message leaves out the colon as well.
    EXPECT_EQ(TextOf([] { throw std::runtime_error(""); }), "runtime_error");
    EXPECT_EQ(TextOf([] { throw 42; }), "int");
    EXPECT_EQ(Engine::CurrentExceptionText(), "unknown exception"); // outside any catch block
}

TEST(ExceptionText, LogsTheContextFirstAtExceptionLevel)
{
    Engine::LogCapture capture;
    try {
        throw std::out_of_range("index 7");
    } catch (...) {
        Engine::LogCurrentException("Frame phase Update");
    }
    // An assertion that stops the test, since the next lines index the first entry.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Engine::LogLevel::Exception);
    EXPECT_EQ(capture.Lines()[0].text, "Frame phase Update: out_of_range: index 7");
}
