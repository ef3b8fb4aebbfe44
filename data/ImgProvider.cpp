/*
 * Looks up a numbered bitmap resource afresh on each call.
 */
#include "data/ImgProvider.h"

#include "platform/Pictures.h"

namespace data {

QImage ImgProvider::GetImage(int number) const { return plat::loadResourceImage(number); }

} // namespace data
