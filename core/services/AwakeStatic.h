#pragma once
// The start-up switch. Gated start-up hooks call Done first; when the settings record turned
// start-up off, Done raises SkipAwakeStatic and the hook runner reports it and goes on.
#include <atomic>
#include <exception>
#include <string>

namespace QEV {

class AwakeStatic {
public:
    // True when the process starts; loading the settings record copies its
    // static_awake_initialization here, and nothing else writes it. Atomic, as the record may be
    // loaded on any thread.
    static inline std::atomic<bool> enabled { true };

    // Ends a gated hook. Its message is always "by QEV Settings."; stack trace, source and help
    // link always read as empty text, and setting them has no effect.
    class SkipAwakeStatic : public std::exception {
    public:
        const char* what() const noexcept override;
        const std::string& StackTrace() const;
        const std::string& Source() const;
        void SetSource(const std::string& source);
        const std::string& HelpLink() const;
        void SetHelpLink(const std::string& helpLink);
    };

    // Loads the settings record when nothing has yet, so that every gated hook sees the setting;
    // then returns when enabled and otherwise raises SkipAwakeStatic. Target names the calling
    // hook's class and is not used otherwise.
    template <typename Target>
    static void Done() { Check(); }

private:
    static void Check();
};

// Marks a method for the before-scene wave. The flag is accepted and ignored; the hooks of the
// system are listed in the start-up table instead.
class AwakeStaticAttribute {
public:
    explicit AwakeStaticAttribute(bool before_all = false) { (void)before_all; }
};

} // namespace QEV
