#include "Support/TestHost.h"

#include "Core/String/String.h"
#include "Platform/Windows/InterProcessNamedMutex.h"
#include "ServicesSupport.h"

#include <thread>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::InterProcessNamedMutex;
using namespace std::chrono_literals;

class NamedMutex : public HostTest
{
protected:
    std::wstring m_name = uniqueName(L"ZuqMutex");
    std::string name() const { return zuq::str::toUtf8(m_name); }
};

TEST_F(NamedMutex, AnotherProcessExcludesUntilItIsKilled)
{
    auto mutex = InterProcessNamedMutex::createNew(name());
    {
        HelperProcess holder({L"hold", m_name});
        EXPECT_FALSE(mutex.lockFor(0ms)) << "the other process holds the lock";
        EXPECT_FALSE(mutex.lockFor(50ms));
        holder.kill();
    }
    EXPECT_THROW(mutex.lockFor(1000ms), InterProcessNamedMutex::MutexAbandonedException);
    // The abandoned mutex now belongs to this thread.
    EXPECT_TRUE(mutex.lockFor(0ms));
    mutex.unlock();
    mutex.unlock();
}

TEST_F(NamedMutex, AbandonedMessageAndLockAfterAKilledOwner)
{
    auto mutex = InterProcessNamedMutex::createNew(name());
    {
        HelperProcess holder({L"hold", m_name});
        holder.kill();
    }
    try
    {
        mutex.lock();
        ADD_FAILURE() << "lock did not throw";
    }
    catch (zuq::exception const& caught)
    {
        EXPECT_STREQ(caught.what(), "An error occurred when trying to lock the mutex.");
    }
    mutex.unlock(); // owned in spite of the exception
    EXPECT_STREQ(InterProcessNamedMutex::MutexAbandonedException().what(),
                 "The mutex owner was terminated without releasing the mutex.");
}

TEST_F(NamedMutex, ThreadsOfOneProcessExclude)
{
    auto first = InterProcessNamedMutex::createNew(name());
    first.lock();
    bool otherGotIt = true;
    std::thread([&] { otherGotIt = InterProcessNamedMutex::createNew(name()).lockFor(0ms); }).join();
    EXPECT_FALSE(otherGotIt);
    first.lock(); // recursive locking does not block
    first.unlock();
    first.unlock();
    std::thread(
        [&]
        {
            auto other = InterProcessNamedMutex::createNew(name());
            otherGotIt = other.lockFor(0ms);
            other.unlock();
        })
        .join();
    EXPECT_TRUE(otherGotIt);
}

TEST_F(NamedMutex, OpenExistingNeedsACreatedMutex)
{
    EXPECT_FALSE(InterProcessNamedMutex::openExisting(name()));
    auto created = InterProcessNamedMutex::createNew(name());
    auto opened = InterProcessNamedMutex::openExisting(name());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->lockFor(0ms));
    opened->unlock();
}

TEST_F(NamedMutex, UnlockWithoutTheLockAsserts)
{
    expectAssert("Could not release the InterProcessNamedMutex");
    InterProcessNamedMutex::createNew(name()).unlock();
}

TEST_F(NamedMutex, FailedCreationFailsTheWaits)
{
    // A backslash names a namespace that does not exist.
    auto broken = InterProcessNamedMutex::createNew("NoSuchNamespace\\mutex");
    EXPECT_THROW(broken.lock(), zuq::exception);
    try
    {
        broken.lockFor(0ms);
        ADD_FAILURE() << "the wait did not fail";
    }
    catch (InterProcessNamedMutex::MutexWaitFailed const& failed)
    {
        EXPECT_STREQ(failed.what(), "Failed with error code: 6");
    }
}

TEST_F(NamedMutex, MoveAssignmentClosesTheTargetsHandle)
{
    auto target = InterProcessNamedMutex::createNew(name());
    std::string const otherName = zuq::str::toUtf8(uniqueName(L"ZuqMutexOther"));
    auto source = InterProcessNamedMutex::createNew(otherName);
    target = std::move(source);
    EXPECT_FALSE(InterProcessNamedMutex::openExisting(name())) << "the first mutex lost its last handle";
    EXPECT_TRUE(InterProcessNamedMutex::openExisting(otherName));
    EXPECT_TRUE(target.lockFor(0ms));
    target.unlock();
}

} // namespace
} // namespace zuq::test
