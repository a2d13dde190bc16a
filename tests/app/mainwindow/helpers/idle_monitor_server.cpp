// Stands in for the monitor server's program while a test's own server
// answers on the socket: it stays up, as a server that runs does, until it
// is ended (after two minutes at the latest).
#include <unistd.h>

int main()
{
    for (int second = 0; second < 120; ++second)
        ::sleep(1);
    return 0;
}
