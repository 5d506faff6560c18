#include "Support/TestHost.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/ErrorCode.h"

namespace zuq::test
{
namespace
{

using zuq::platform::windows::ErrorCode;
using zuq::platform::windows::ErrorCodeException;

// A code from the user range, for which the system has no text.
constexpr unsigned s_codeWithoutText = 0x2000FFFF;

class ErrorCodes : public HostTest
{
};

TEST_F(ErrorCodes, ZeroHasNoText)
{
    EXPECT_FALSE(ErrorCode::getMessageFromErrorCode(0));
    ErrorCode const none(0);
    EXPECT_EQ(none.sMessage(), "");
    EXPECT_FALSE(none.optionalMessage());
}

TEST_F(ErrorCodes, TextComesWithoutTrailingLineBreaks)
{
    auto const text = ErrorCode::getMessageFromErrorCode(ERROR_FILE_NOT_FOUND);
    ASSERT_TRUE(text);
    ASSERT_FALSE(text->empty());
    EXPECT_NE(text->back(), '\n');
    EXPECT_NE(text->back(), '\r');
    EXPECT_EQ(ErrorCode(ERROR_FILE_NOT_FOUND).sMessage(), *text);
}

TEST_F(ErrorCodes, DefaultTakesTheLastError)
{
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(ErrorCode().code(), static_cast<unsigned long>(ERROR_ACCESS_DENIED));
}

TEST_F(ErrorCodes, CodeWithoutTextGivesEmptyException)
{
    EXPECT_FALSE(ErrorCode::getMessageFromErrorCode(s_codeWithoutText));
    try
    {
        throw ErrorCodeException(ErrorCode(s_codeWithoutText));
    }
    catch (zuq::exception const& caught)
    {
        EXPECT_STREQ(caught.what(), "");
        EXPECT_EQ(static_cast<ErrorCodeException const&>(caught).code(), s_codeWithoutText);
    }
}

TEST_F(ErrorCodes, ExceptionIsCaughtAsStdException)
{
    std::string const expected = ErrorCode(ERROR_INVALID_HANDLE).sMessage();
    try
    {
        throw ErrorCodeException(ErrorCode(ERROR_INVALID_HANDLE));
    }
    catch (std::exception const& caught)
    {
        EXPECT_EQ(caught.what(), expected);
    }
}

TEST_F(ErrorCodes, AssertMessageIsHandedOverEvenWhenDisabled)
{
    std::string const text = ErrorCode(ERROR_FILE_NOT_FOUND).sMessage();
    expectAssert(text);
    zuq::assert::Assert::setEnabled(false);
    ErrorCode(ERROR_FILE_NOT_FOUND).showAssertMessage("caller", "file", 7);
    zuq::assert::Assert::setEnabled(true);
}

} // namespace
} // namespace zuq::test
