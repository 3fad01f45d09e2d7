#pragma once

#include <span>
#include <string_view>

#include "Content/Builder/Figures/Puppet.h"

// The drawings that item icons are made of. Each fills a square of 48 about the pen's origin.
namespace Builder::Items {

using namespace Figures;

/// What a piece of equipment is made of.
struct Material {
    Rgb metal;
    Rgb cloth;
    Rgb trim;
    Rgb jewel;
};

/// Lies from the bottom left to the top right.
void Armament(Pen& pen, const Weapon& weapon);
void Plate(Pen& pen, const Material& material);
void Robe(Pen& pen, const Material& material);
void Jerkin(Pen& pen, const Material& material);
void Helm(Pen& pen, const Material& material);
void Cloak(Pen& pen, const Material& material);
void Gloves(Pen& pen, const Material& material);
void Boots(Pen& pen, const Material& material);
void Belt(Pen& pen, const Material& material);
void Necklace(Pen& pen, const Material& material);
void Ring(Pen& pen, const Material& material);
void Bracelet(Pen& pen, const Material& material);
void Charm(Pen& pen, const Material& material);
void StrawHat(Pen& pen, Rgb band);
void Crown(Pen& pen, Rgb velvet);
void FeatherWings(Pen& pen);
void MothWings(Pen& pen);

/// Grades count from 1.
void Potion(Pen& pen, Rgb liquid, int grade);
void Gem(Pen& pen, Rgb color, int grade);
void ForgeStone(Pen& pen, const Material& material);
/// The cover is left bare around `kBookEmblem`.
void Book(Pen& pen, Rgb cover, int grade);
inline const Point kBookEmblem{1.5, -5};

void Glint(Pen& pen, Point center, double radius);

/// An item that is the only one of its shape.
struct Ware {
    std::string_view name;
    void (*draw)(Pen&);
};
std::span<const Ware> Wares();

}  // namespace Builder::Items
