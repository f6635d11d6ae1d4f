# kestrane-cli: added with the schedule engine
