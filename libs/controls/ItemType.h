#pragma once

// Kind of an output port, shared by the offline port items and the drawer's
// port rows; it picks the "btn_Port_" or the "btn_coaxial_" images.
enum ItemType : int {
    PortItem = 0,
    CoaxialItem = 1,
};
