#pragma once

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "Bench/Mosaic.h"
#include "Server/World/Instance.h"
#include "Tests/Support/Playtest.h"

namespace Bench {

/// The real client with its HUD, standing on a mosaic map among monsters and other characters who walk about in view.
/// Every frame is timed, from the client's step to the end of its drawing; the server's share is left out. A drawn
/// frame is timed by the wall clock, since the driver draws on threads of its own; an undrawn one by the processor time
/// of this thread, which other programs on a busy machine do not lengthen.
class Crowd : public Playtest {
public:
    struct Times {
        std::vector<double> frames;  ///< Milliseconds, in the order run.
        double walked = 0;           ///< By the lead, in map pixels.
        double Median() const { return Quantile(0.5); }
        double Mean() const;
        double Quantile(double q) const;
    };

    /// Launches, enters the game at home and travels to the mosaic, which `MapLoadSeconds` times.
    explicit Crowd(int mapSize, int characters);

    double LoginScreenSeconds() const { return m_LoginScreenSeconds; }
    double MapLoadSeconds() const { return m_MapLoadSeconds; }

    /// Of kinds that fight only back, spread over the view and each wandering a little.
    void AddMonsters(int count);
    /// The monsters that the client shows, of those the server has.
    int MonstersShown();
    /// Runs the frames and gives their times in milliseconds; with `draw`, each frame is drawn and finished.
    Times Run(int frames, bool draw);
    /// Has the lead walk back and forth along the map while the frames run.
    Times RunWalking(int frames);

private:
    void BeforeFrame() override;
    void WalkSomeCharacters();
    double NowMs() const;
    Server::Instance& Here();
    /// A walkable place in the view around the start.
    Point Spot();

    MosaicContent m_Content;
    std::mt19937 m_Random{3};
    std::vector<Server::Character*> m_Walkers;
    Point m_Home;
    int m_Frame = 0;
    bool m_Timing = false;
    bool m_Draw = false;
    bool m_FrameStarted = false;
    double m_FrameStart = 0;
    Times m_Times;
    double m_LoginScreenSeconds = 0;
    double m_MapLoadSeconds = 0;
};

}  // namespace Bench
