Added: 2
Crane                         2
1 
0 
  Welder                      1
50 
0 
