/// A Java side for client tests: it records every call and answers as the test says.
#pragma once

#include "engine/JavaCall.h"
#include "shared/android/JavaCallbacks.h"
#include "shared/android/JavaMethods.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

/// While it lives, every method exists and returns null. Late answers are the test's to give, through
/// Zorv::Callbacks; they arrive on the engine's next frame.
class FakeJava {
public:
    using Texts = std::vector<std::string>;

    FakeJava() { engine::setJavaSide(mSide); }
    ~FakeJava() { engine::setJavaSide(nullptr); }

    FakeJava(const FakeJava&) = delete;
    FakeJava& operator=(const FakeJava&) = delete;

    void on(const engine::JavaMethod& method, engine::JavaFunction answer)
    {
        const std::lock_guard lock(mSide->mutex);
        mSide->answers[method.name] = std::move(answer);
    }

    void returns(const engine::JavaMethod& method, engine::JavaValue result)
    {
        on(method, [result](const auto&) { return result; });
    }

    /// The method can no longer be found.
    void remove(const engine::JavaMethod& method) { on(method, nullptr); }

    /// A GET of that URL gives this body; any other GET fails.
    void serve(const std::string& url, const std::string& body)
    {
        mPages[url] = {body.begin(), body.end()};
        on(Zorv::Java::kGetDataOfURL, [pages = mPages](const engine::JavaArguments& arguments) {
            const auto page = pages.find(std::get<std::string>(arguments[0]));
            return page != pages.end() ? engine::JavaValue(page->second) : engine::JavaValue();
        });
    }

    /// The arguments of each call so far, numbers in decimal.
    std::vector<Texts> calls(const engine::JavaMethod& method) const
    {
        const std::lock_guard lock(mSide->mutex);
        return mSide->calls[method.name];
    }

    /// Title, message and button texts of each alert that reached the screen.
    std::vector<Texts> alerts() const { return calls(Zorv::Java::showAlert(0)); }

    /// Command and argument of each SDK call.
    std::vector<Texts> sdkCalls() const { return calls(Zorv::Java::kSdkCall); }

private:
    struct Side : engine::JavaSide, std::enable_shared_from_this<Side> {
        engine::JavaFunction find(const engine::JavaMethod& method) override
        {
            const std::lock_guard lock(mutex);
            const auto& answer = answers.try_emplace(method.name, returnNull).first->second;
            if (!answer)
                return nullptr;
            return [self = shared_from_this(), name = method.name, answer](const engine::JavaArguments& arguments) {
                self->record(name, arguments);
                return answer(arguments);
            };
        }

        void record(const char* name, const engine::JavaArguments& arguments)
        {
            const std::lock_guard lock(mutex);
            Texts& texts = calls[name].emplace_back();
            for (const engine::JavaValue& argument : arguments) {
                const int* number = std::get_if<int>(&argument);
                texts.push_back(number ? std::to_string(*number) : std::get<std::string>(argument));
            }
        }

        static engine::JavaValue returnNull(const engine::JavaArguments&) { return {}; }

        std::mutex mutex;
        std::map<std::string, engine::JavaFunction> answers;
        std::map<std::string, std::vector<Texts>> calls;
    };

    std::shared_ptr<Side> mSide = std::make_shared<Side>();
    std::map<std::string, std::vector<char>> mPages;
};
