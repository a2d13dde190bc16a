#include "AddressMapping.h"

AddressMapping::AddressMapping() = default;

AddressMapping::~AddressMapping() = default;
