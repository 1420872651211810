#pragma once

#include "game/Prelude.h"

/// The classes of rolling stock. Each function models one onto the empty root of a prefab.
namespace Railway::Content::Classes {

// Diesels.cpp
void Chme3(Object& root);
void Tep70(Object& root);
void Te116(Object& root);

// Electrics.cpp
void Vl60(Object& root);
void Ep20(Object& root);

// PassengerStock.cpp
void Coach(Object& root);
void Er2(Object& root);
void Er2Trailer(Object& root);
void Ed4m(Object& root);
void Ed4mTrailer(Object& root);

// FreightWagons.cpp
void TimberCar(Object& root);
void Boxcar(Object& root);
void Hopper(Object& root);
void TankCar(Object& root);

}  // namespace Railway::Content::Classes
