Number= 3
Crane                         1
1200 
0 
Carpenter                     4.5
25 
50 
Labourer                      .5
18 
0 
Number= 2
Concrete
80 
5 
Steel bars
120 
0 
