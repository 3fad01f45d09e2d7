#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Store/Texts.h"
#include "Tests/Support/Playtest.h"
#include "Vek/Format.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A test that plays the game. A step that a player could not take ends it and leaves a picture in
/// build/screens/failed/. An error in the log fails it too, unless the test has taken it with `TakeErrors`.
class Journey : public testing::Test, public Playtest {
protected:
    ~Journey() override;

    /// Taps the entry of the open menu that has this title.
    void ChooseFromMenu(std::string_view title);

    /// Of a widget that is shown.
    std::string TextOf(std::string_view path);
    /// Every text on the screen at or below the path, in drawing order.
    static std::vector<std::string> TextsOf(std::string_view path);
    /// Those on the screen, oldest first.
    static std::vector<std::string> Toasts();
    /// How well the text at the path reads on the screen: the contrast (1 to 21, as the web's guidelines count it)
    /// between its own colour and what shows most behind it. Text meant to be read wants 4.5 at least.
    double ContrastOf(std::string_view path);
    /// The mean luminance, from 0 for black to 1 for white, of what the screen shows where the widget is.
    double BrightnessOf(std::string_view path);
    /// Saves build/screens/<name>.png.
    void Shot(const std::string& name);
    /// From now on every 30th frame of the field is checked as `Shot` checks a saved screen of it; what is wrong
    /// there fails the test at its end.
    void WatchTheField() { m_FieldWatched = 0; }
    /// A text of the table that names the server's login or zone endpoint by "host:port".
    template <class Id>
    std::string NamingServer(Id text, bool zone = false) const {
        const Server::Options& options = GetGame().GetOptions();
        const std::string address = fmt::format("{}:{}", options.host, zone ? options.zonePort : options.loginPort);
        return UtilityHelper::format(TextById(text), address);
    }

    /// The requests of one type that the server has received.
    template <class Request>
    std::vector<Request> Sent() const {
        return GetServer().Received<Request>();
    }
    /// Sends the client any message, and lets it react.
    void Push(int type, int op, const Server::Message& message);
    /// The next request under this id is answered with that result, and has no other effect.
    template <class Answer>
    void RefuseNext(int type, int op, int result) {
        Answer answer;
        answer.set_result(static_cast<decltype(answer.result())>(result));
        GetServer().AnswerNext(type, op, answer);
    }

    void Require(const Outcome& step) override;
    void BeforeFrame() override;

private:
    void ForEachPixelOf(const Widget& widget, const std::function<void(Engine::Rgba4)>& visit);

    /// Frames since the watch of the field began; none before.
    std::optional<int> m_FieldWatched;
    std::set<std::string> m_FieldFaults;
};
