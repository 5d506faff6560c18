// Structured exception handling for GCC, which has no __try: a frame written
// in assembly carries a language handler of ours, which asks the filter and
// unwinds as the system's own handlers do. A C++ throw (which GCC raises as
// an exception of its own code) is ended through GCC's unwinder, so that the
// frames between run their clean-ups and the thrown object is destroyed.
#include "Platform/Windows/SehGuard.h"

#include <cxxabi.h>
#include <unwind.h>

#include <cstdint>
#include <cstdlib>

extern "C"
{
    std::uintptr_t zuqSehGuardedCall(zuq::platform::windows::details::GuardedBody body, void* bodyContext,
                                     void* guard);
    extern char zuqSehGuardResume[];
    EXCEPTION_DISPOSITION zuqSehGuardHandler(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                             DISPATCHER_CONTEXT* dispatch);
}

// The guarded frame: 40 bytes of stack (the callee's home area and
// alignment), the guard record kept in the caller's home slot of the third
// argument, that is 64 bytes above the frame. It answers 0 when the body
// returns; after an unwind to zuqSehGuardResume it answers what the unwind
// left in rax.
asm(R"(
    .text
    .p2align 4
    .globl zuqSehGuardedCall
    .def zuqSehGuardedCall; .scl 2; .type 32; .endef
    .seh_proc zuqSehGuardedCall
zuqSehGuardedCall:
    subq $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler zuqSehGuardHandler, @except, @unwind
    movq %r8, 64(%rsp)
    movq %rcx, %rax
    movq %rdx, %rcx
    callq *%rax
    xorl %eax, %eax
    .globl zuqSehGuardResume
zuqSehGuardResume:
    addq $40, %rsp
    retq
    .seh_endproc
)");

namespace zuq::platform::windows::details
{
namespace
{

// GCC raises its throws, and the unwinds that end them, with these codes.
constexpr DWORD s_gccThrow = 0x20474343;
constexpr DWORD s_gccUnwind = 0x21474343;
constexpr DWORD s_gccForced = 0x22474343;
constexpr std::uintptr_t s_bodyReturned = 0;
constexpr std::uintptr_t s_faultHandled = 1;
constexpr std::size_t s_guardOffset = 64;
constexpr int s_returnRegister = 0; // rax in GCC's numbering

struct GuardRecord
{
    GuardFilter filter;
    void* filterContext;
};

bool isGccException(DWORD code)
{
    return code == s_gccThrow || code == s_gccUnwind || code == s_gccForced;
}

// The guard as GCC's unwinder sees it: a frame with a catch-all handler at
// zuqSehGuardResume. It is asked only after the filter chose to handle.
_Unwind_Reason_Code guardPersonality(int, _Unwind_Action actions, _Unwind_Exception_Class,
                                     _Unwind_Exception* exception, _Unwind_Context* context)
{
    if ((actions & _UA_SEARCH_PHASE) != 0)
        return _URC_HANDLER_FOUND;
    if ((actions & _UA_HANDLER_FRAME) != 0)
    {
        _Unwind_SetGR(context, s_returnRegister, reinterpret_cast<_Unwind_Ptr>(exception));
        _Unwind_SetIP(context, reinterpret_cast<_Unwind_Ptr>(zuqSehGuardResume));
        return _URC_INSTALL_CONTEXT;
    }
    return _URC_CONTINUE_UNWIND;
}

} // namespace

bool runUnderSehGuard(GuardedBody body, void* bodyContext, GuardFilter filter, void* filterContext)
{
    GuardRecord guard{filter, filterContext};
    std::uintptr_t const outcome = zuqSehGuardedCall(body, bodyContext, &guard);
    if (outcome == s_bodyReturned)
        return false;
    if (outcome != s_faultHandled)
    {
        // A caught C++ throw: ending its catch destroys the thrown object.
        __cxxabiv1::__cxa_begin_catch(reinterpret_cast<void*>(outcome));
        __cxxabiv1::__cxa_end_catch();
    }
    return true;
}

} // namespace zuq::platform::windows::details

using namespace zuq::platform::windows::details;

extern "C" EXCEPTION_DISPOSITION zuqSehGuardHandler(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                                    DISPATCHER_CONTEXT* dispatch)
{
    bool const unwinding = (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) != 0;
    if (unwinding || record->ExceptionCode == s_gccUnwind)
        return isGccException(record->ExceptionCode)
                   ? _GCC_specific_handler(record, frame, context, dispatch, guardPersonality)
                   : ExceptionContinueSearch;

    auto const* guard = *reinterpret_cast<GuardRecord* const*>(static_cast<char*>(frame) + s_guardOffset);
    EXCEPTION_POINTERS pointers{record, context};
    long const answer = guard->filter(guard->filterContext, &pointers);
    if (answer == EXCEPTION_CONTINUE_EXECUTION)
        return ExceptionContinueExecution;
    if (answer != EXCEPTION_EXECUTE_HANDLER)
        return ExceptionContinueSearch;
    if (isGccException(record->ExceptionCode))
        return _GCC_specific_handler(record, frame, context, dispatch, guardPersonality);
    RtlUnwindEx(frame, zuqSehGuardResume, record, reinterpret_cast<void*>(s_faultHandled),
                dispatch->ContextRecord, dispatch->HistoryTable);
    std::abort(); // the unwind does not come back
}
