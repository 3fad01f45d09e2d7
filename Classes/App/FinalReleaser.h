#pragma once

#include "Vek/Singleton.h"

/// Created at shutdown so that it is released last, when no other singleton holds a texture or a message any more.
class FinalReleaser : public Vek::Singleton<FinalReleaser> {
public:
    ~FinalReleaser() override;
};
