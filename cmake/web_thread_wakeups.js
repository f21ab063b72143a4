// Runs first in every program built for browsers, on each of its threads. The runtime would learn of work sent to a
// thread by an Atomics.waitAsync on the thread's own record, which nothing withdraws when the thread ends: once that
// memory is handed out again and holds a lock or a condition, the stale waiter takes the one wake-up meant for a
// thread that waits there, and that thread waits for ever. Without waitAsync the runtime sends each thread a message.
delete Atomics.waitAsync;
