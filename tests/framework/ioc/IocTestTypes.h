// Small services of every shape the container tests need: interfaces, several constructors, cycles, disposables.
#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/Collections.h"
#include "framework/ioc/IDisposable.h"
#include "framework/ioc/IServiceProvider.h"

namespace Lib {

// Name lets a test tell which implementation it got. IClock and IStore have no such member, so
// their services are told apart by pointer or by registered type.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual std::string Name() const = 0;
};
class IClock {
public:
    virtual ~IClock() = default;
};
class IStore {
public:
    virtual ~IStore() = default;
};
// Nothing ever registers it.
class IMissing {
public:
    virtual ~IMissing() = default;
};

class ConsoleLogger : public ILogger {
public:
    // Compared literally by the registration tests, so this text cannot change alone.
    std::string Name() const override { return "console"; }
};
class FileLogger : public ILogger {
public:
    std::string Name() const override { return "file"; }
};
class FixedClock : public IClock {};
class MemoryStore : public IStore {};

// Constructors (logger, clock) and (logger).
class Reporter {
public:
    // Both members are public, so a test can see which constructor ran: the shorter one leaves
    // clock null.
    Reporter(std::shared_ptr<ILogger> logger, std::shared_ptr<IClock> clock)
        : logger(std::move(logger)), clock(std::move(clock)) {}
    explicit Reporter(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) {}
    std::shared_ptr<ILogger> logger;
    std::shared_ptr<IClock> clock;
};

// Constructors (logger, clock) and (store): neither parameter list contains the other.
class Ambiguous {
public:
    // The arguments are dropped, so a finished object does not show which constructor built it.
    Ambiguous(std::shared_ptr<ILogger>, std::shared_ptr<IClock>) {}
    explicit Ambiguous(std::shared_ptr<IStore>) {}
};

class NeedsMissing {
public:
    // The sole constructor asks for IMissing, so registrations alone cannot satisfy it.
    explicit NeedsMissing(std::shared_ptr<IMissing> missing) : missing(std::move(missing)) {}
    std::shared_ptr<IMissing> missing;
};

class NeedsCount {
public:
    // The parameter is a plain number, not a pointer to a service.
    explicit NeedsCount(std::int32_t count) : count(count) {}
    std::int32_t count;
};

// C++ still gives this class a default constructor; it is the empty descriptor further down that
// lists none.
class NoConstructors {};
class AbstractService {
public:
    virtual ~AbstractService() = default;
    // The pure virtual method keeps the class from being instantiated, and its descriptor
    // accordingly names no constructor.
    virtual void Run() = 0;
};

class NeedsProvider {
public:
    // Keeps the provider it was given, so a test can compare it with the one it resolved from.
    explicit NeedsProvider(std::shared_ptr<Modules::General::Ioc::IServiceProvider> provider)
        : provider(std::move(provider)) {}
    std::shared_ptr<Modules::General::Ioc::IServiceProvider> provider;
};

class LoggerHost {
public:
    // Asks for a list of loggers instead of a single one and keeps it, so both its contents and
    // their order can be checked.
    explicit LoggerHost(Core::IReadOnlyList<std::shared_ptr<ILogger>> loggers) : loggers(std::move(loggers)) {}
    Core::IReadOnlyList<std::shared_ptr<ILogger>> loggers;
};

// A diamond: Top needs Left and Right, both need Shared.
class Shared {
public:
    // The clock is not stored; the parameter only gives Shared a dependency of its own.
    explicit Shared(std::shared_ptr<IClock>) {}
};
class Left {
public:
    explicit Left(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}
    // Exposed here and in Right so that left->shared and right->shared can be compared: equal
    // pointers mean one instance served both sides.
    std::shared_ptr<Shared> shared;
};
class Right {
public:
    explicit Right(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}
    std::shared_ptr<Shared> shared;
};
class Top {
public:
    Top(std::shared_ptr<Left> left, std::shared_ptr<Right> right) : left(std::move(left)), right(std::move(right)) {}
    std::shared_ptr<Left> left;
    std::shared_ptr<Right> right;
};

// Counts constructions; fails while failuresLeft is positive.
class Flaky {
public:
    Flaky() {
        // Raised before the throw, so failed attempts count too. With failuresLeft at 2, two
        // constructions throw, the third succeeds, and this counter has grown by 3.
        ++constructions;
        if (failuresLeft > 0) {
            --failuresLeft;
            throw Core::FormatException("flaky constructor");
        }
    }
    // Delegates to the default constructor, so it is counted once and fails by the same rule.
    explicit Flaky(std::shared_ptr<IClock>) : Flaky() {}
    // Static state outlives a single test, so a test must set both counters itself or compare with
    // values read beforehand.
    static inline std::atomic<int> constructions{0};
    static inline std::atomic<int> failuresLeft{0};
};

// Counts constructions, for the concurrency tests.
class Counted {
public:
    explicit Counted(std::shared_ptr<IClock>) { ++constructions; }
    // Atomic, so that constructions on several threads at once are not lost from the count.
    static inline std::atomic<int> constructions{0};
};

// Every disposal appends the instance's name to one journal.
class DisposalJournal {
public:
    // The list is created on first use and lives for the rest of the process, so entries from an
    // earlier test stay until removed through this reference. The vector has no lock, so disposals
    // recorded here must not run concurrently.
    static std::vector<std::string>& Entries() {
        static std::vector<std::string> entries;
        return entries;
    }
};
class TrackedDisposable : public Modules::General::Ioc::IDisposable {
public:
    explicit TrackedDisposable(std::string name) : name(std::move(name)) {}
    // Keeps no disposed flag, so a second call adds a second entry and repeated disposal becomes
    // visible.
    void Dispose() override { DisposalJournal::Entries().push_back(name); }
    std::string name;
};
class FirstDisposable : public TrackedDisposable {
public:
    // The fixed names make the journal show order: services created as first, second, third and
    // disposed in reverse leave "third", "second", "first".
    FirstDisposable() : TrackedDisposable("first") {}
};
class SecondDisposable : public TrackedDisposable {
public:
    SecondDisposable() : TrackedDisposable("second") {}
};
class ThirdDisposable : public TrackedDisposable {
public:
    ThirdDisposable() : TrackedDisposable("third") {}
};
class ThrowingDisposable : public Modules::General::Ioc::IDisposable {
public:
    void Dispose() override {
        // Written before the throw, so the attempt is on record even though the call fails.
        DisposalJournal::Entries().push_back("throwing");
        throw Core::InvalidOperationException("dispose failed");
    }
};

// The two strings make up the name shown in messages, joined by a dot as in Lib.ILogger, and the
// registration tests compare that text exactly.
BREWDOCK_INTERFACE(ILogger, "Lib", "ILogger") {}
BREWDOCK_INTERFACE(IClock, "Lib", "IClock") {}
BREWDOCK_INTERFACE(IStore, "Lib", "IStore") {}
BREWDOCK_INTERFACE(IMissing, "Lib", "IMissing") {}
// Descriptors state interfaces and constructors by hand, so a changed signature in a class above
// must be repeated in its descriptor.
BREWDOCK_CLASS(ConsoleLogger, "Lib", "ConsoleLogger") { type.Implements<ILogger>().Constructor<>(); }
BREWDOCK_CLASS(FileLogger, "Lib", "FileLogger") { type.Implements<ILogger>().Constructor<>(); }
BREWDOCK_CLASS(FixedClock, "Lib", "FixedClock") { type.Implements<IClock>().Constructor<>(); }
BREWDOCK_CLASS(MemoryStore, "Lib", "MemoryStore") { type.Implements<IStore>().Constructor<>(); }
BREWDOCK_CLASS(Reporter, "Lib", "Reporter") {
    // Listed in the opposite order to the class, so a choice by position alone would take the
    // one-argument constructor and leave clock null.
    type.Constructor<std::shared_ptr<ILogger>>().Constructor<std::shared_ptr<ILogger>, std::shared_ptr<IClock>>();
}
BREWDOCK_CLASS(Ambiguous, "Lib", "Ambiguous") {
    type.Constructor<std::shared_ptr<ILogger>, std::shared_ptr<IClock>>().Constructor<std::shared_ptr<IStore>>();
}
BREWDOCK_CLASS(NeedsMissing, "Lib", "NeedsMissing") { type.Constructor<std::shared_ptr<IMissing>>(); }
BREWDOCK_CLASS(NeedsCount, "Lib", "NeedsCount") { type.Constructor<std::int32_t>(); }
BREWDOCK_CLASS(NoConstructors, "Lib", "NoConstructors") {}
BREWDOCK_CLASS(AbstractService, "Lib", "AbstractService") {}
BREWDOCK_CLASS(NeedsProvider, "Lib", "NeedsProvider") {
    type.Constructor<std::shared_ptr<Modules::General::Ioc::IServiceProvider>>();
}
BREWDOCK_CLASS(LoggerHost, "Lib", "LoggerHost") { type.Constructor<Core::IReadOnlyList<std::shared_ptr<ILogger>>>(); }
BREWDOCK_CLASS(Shared, "Lib", "Shared") { type.Constructor<std::shared_ptr<IClock>>(); }
BREWDOCK_CLASS(Left, "Lib", "Left") { type.Constructor<std::shared_ptr<Shared>>(); }
BREWDOCK_CLASS(Right, "Lib", "Right") { type.Constructor<std::shared_ptr<Shared>>(); }
BREWDOCK_CLASS(Top, "Lib", "Top") { type.Constructor<std::shared_ptr<Left>, std::shared_ptr<Right>>(); }
BREWDOCK_CLASS(Flaky, "Lib", "Flaky") { type.Constructor<>().Constructor<std::shared_ptr<IClock>>(); }
BREWDOCK_CLASS(Counted, "Lib", "Counted") { type.Constructor<std::shared_ptr<IClock>>(); }
// Lists no constructor, as the class needs a name string. The three derived classes reach
// IDisposable through Base instead of repeating Implements.
BREWDOCK_CLASS(TrackedDisposable, "Lib", "TrackedDisposable") { type.Implements<Modules::General::Ioc::IDisposable>(); }
BREWDOCK_CLASS(FirstDisposable, "Lib", "FirstDisposable") { type.Base<TrackedDisposable>().Constructor<>(); }
BREWDOCK_CLASS(SecondDisposable, "Lib", "SecondDisposable") { type.Base<TrackedDisposable>().Constructor<>(); }
BREWDOCK_CLASS(ThirdDisposable, "Lib", "ThirdDisposable") { type.Base<TrackedDisposable>().Constructor<>(); }
BREWDOCK_CLASS(ThrowingDisposable, "Lib", "ThrowingDisposable") {
    type.Implements<Modules::General::Ioc::IDisposable>().Constructor<>();
}

}  // namespace Lib

// The two halves of a cycle, named as the messages show them.
namespace Ns {

// Declared ahead because A refers to B before B is defined; a shared_ptr member accepts the
// incomplete type.
class B;
class A {
public:
    explicit A(std::shared_ptr<B> b) : b(std::move(b)) {}
    std::shared_ptr<B> b;
};
class B {
public:
    // Neither class can be built first: A needs a finished B, and B needs a finished A.
    explicit B(std::shared_ptr<A> a) : a(std::move(a)) {}
    std::shared_ptr<A> a;
};

BREWDOCK_CLASS(A, "Ns", "A") { type.Constructor<std::shared_ptr<B>>(); }
BREWDOCK_CLASS(B, "Ns", "B") { type.Constructor<std::shared_ptr<A>>(); }

}  // namespace Ns
