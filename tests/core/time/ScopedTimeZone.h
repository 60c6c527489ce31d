// Sets TZ for one test and puts the previous value back, so local-time tests do not depend on the machine.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

class ScopedTimeZone {
public:
    // POSIX rule strings ("CET-1CEST,M3.5.0,M10.5.0/3") need no zone database.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = getenv("TZ")) previous = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous;
};

inline constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
