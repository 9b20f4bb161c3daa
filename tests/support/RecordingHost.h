#pragma once
// A host for the game's bridge tests: it owns "com.pelmo.MainProxy" with its "instance", records
// every call as "method(arg, arg)" (absent arguments as "null"), counts the class look-ups, and
// refuses the methods listed in `failing` the way a broken host would.
#include <set>
#include <string>
#include <vector>

#include "engine/host/HostBridge.h"
#include "tests/support/TestWorld.h"

class RecordingHost : public eng::HostBridge {
  public:
    std::vector<std::string> calls;
    std::set<std::string> failing;
    int classLookups = 0;

    const char* kind() const override { return "recording"; }
    eng::HostRef FindClass(const std::string& name) override {
        ++classLookups;
        return name == "com.pelmo.MainProxy" ? cls_ : 0;
    }
    eng::HostRef GetStaticObject(eng::HostRef c, const std::string& field) override {
        return c == cls_ && field == "instance" ? obj_ : 0;
    }
    bool CallVoid(eng::HostRef o, const std::string& method, const eng::HostArgs& args) override {
        if (o != obj_ || failing.count(method)) return false;
        std::string text = method + "(";
        for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].value_or("null");
        calls.push_back(text + ")");
        return true;
    }
    void Release(eng::HostRef) override {}

    // Installs a fresh one and returns it (the bridge owns it).
    static RecordingHost& Install() {
        auto h = std::make_unique<RecordingHost>();
        RecordingHost& ref = *h;
        eng::HostBridge::Install(std::move(h));
        return ref;
    }

  private:
    eng::HostRef cls_ = NewRef(), obj_ = NewRef();
};

// A test world with a fresh recording host installed (and the silent bridge back afterwards).
class RecordingHostWorld : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        host = &RecordingHost::Install();
    }
    void TearDown() override {
        eng::HostBridge::Install(nullptr);
        TestWorld::TearDown();
    }
    RecordingHost* host = nullptr;
};
